#pragma once
// TForm1, the main window: the wiring between the user and the document
// (see TDocument.h). It turns the mouse on the drawing area into points,
// moves and deletions, Start and Target according to the chosen tool, runs
// the File, Edit and View menus, and paints the document through its
// painter; every change to the document is a call into it. Every action
// ends by setting the controls from the window's state table (see
// WindowState.h). The widgets are owned by Qt's parent-child tree; the
// pointers to them below live as long as the window.
//
// Its methods live by concern: URozhrani.cpp makes the window and sets its
// controls, tools and hints; FormEditing.cpp holds the changes to the
// points, Start, Target and the radius and how they are shown;
// FormDrawingArea.cpp the mouse on the drawing area, its painting and its
// view; FormFileMenu.cpp the File menu.
//
// The drawing area shows the plane through a view (see TView.h), which the
// wheel, the zoom keys, a drag with the middle button or with Space held,
// and the arrow keys change. Every press and move is taken through it to the
// point of the plane it stands for; the grips on points stay in pixels.
#include "ActionMessages.h"
#include "Dialogs.h"
#include "TDocument.h"
#include "TPaintBox.h"
#include "TPainter.h"
#include "TSpinEdit.h"
#include "TView.h"
#include "WindowState.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class TOpenBox;

class TForm1 final : public QMainWindow {
    // The window's texts are translated in a context of its own (see
    // Translations.h).
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Dialogs and Messages must outlive the window.
    TForm1(TDialogs* Dialogs, TMessages* Messages, QWidget* Parent = nullptr);
    ~TForm1() override;

    // --- Components ----------------------------------------------------------
    QToolBar* ToolBar1;
    QToolButton* SpeedButton1; // point tool
    QToolButton* SpeedButton3; // Start tool
    QToolButton* SpeedButton4; // Target tool
    QLabel* Label3;
    TSpinEdit* SpinEdit1;
    QLabel* Label4;
    TSpinEdit* SpinEdit2;
    QToolButton* SpeedButton5; // "Insert"
    QLabel* Label5;
    QSpinBox* SpinEdit3; // robot radius
    QToolButton* SpeedButton6; // "Clear route"
    TPaintBox* PaintBox1;
    QStatusBar* StatusBar1;
    // The clearance scale, shown while the edges are coloured by it.
    QToolBar* ToolBar2;
    QLabel* Legend;
    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* ExportPicture1;
    QAction* Close1;
    QMenu* Edit1;
    QAction* Undo1;
    QAction* Redo1;
    QAction* ClearRoute1;
    QMenu* View1;
    QAction* ZoomIn1;
    QAction* ZoomOut1;
    QAction* Fit1;
    QAction* ActualSize1;
    QAction* Clearance1;
    QAction* Delaunay1;
    QMenu* Help1;
    QAction* About1;
    TFileDialog SaveDialog1;
    TFileDialog OpenDialog1;
    TFileDialog ExportDialog1;

    // --- Fields ----------------------------------------------------------------
    TWindowState State;
    // The diagram warns and the window informs through this, not through
    // the user's messages directly. Declared before Document, which refers
    // to it.
    std::unique_ptr<TActionMessages> ActionMessages;
    // What the user works on: the points and their history, the diagram,
    // Start, Target, the robot's radius (which the r edit sets, and which
    // no file holds) and the route, and the file.
    TDocument Document;
    // Paints the document on the drawing area, through the view shown.
    TPainter Painter;

    // --- Handlers ----------------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    void PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y, Qt::MouseButtons Buttons = Qt::NoButton);
    void PaintBox1MouseUp(Qt::MouseButton Button, int X, int Y);
    void PaintBox1MouseLeave();
    void PaintBox1Paint();
    void PaintBox1Wheel(int X, int Y, int AngleDelta);
    void PaintBox1ArrowKey(int Key);
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void ClearRouteClick();
    void SpinEdit3Change(int Radius);
    void Clearance1Click();
    void ZoomIn1Click();
    void ZoomOut1Click();
    void Fit1Click();
    void ActualSize1Click();
    void Delaunay1Click();
    void About1Click();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    void ExportPicture1Click();
    void Close1Click();
    void Undo1Click();
    void Redo1Click();

    // Reads the file named on the command line into the fresh window, as
    // File > Open reads the file chosen: its errors in the usual boxes.
    void OpenAtStart(const std::string& Name);

    // --- File work -----------------------------------------------------------------
    // Saves to the document's file, or asks for a name when it has none.
    // False when the user cancelled the dialog.
    bool SaveFile();
    // Asks for a name and saves there. False when the user cancelled.
    bool SaveFileAs();
    // Asks for a file and opens it. A file with a bad line brings in the
    // records before it and throws the error.
    void OpenFile();
    // Empties the document, as the reset of New does when it fails.
    void Vymaz();

    // Panel 1 holds the hint, panel 4 the route's figures.
    QString PanelText(int Index) const;
    // What the hint panel says over Control: what the control does, for
    // each control of the tool bar, the bar's free space and the status
    // bar; empty for anything else. The drawing area's hint is for the tool
    // chosen.
    QString HintOf(const QObject* Control) const;
    QString PaintBoxHint() const { return PaintBoxHint(State.Tool); }
    static QString PaintBoxHint(TTool Tool);
    // What the legend of the clearance view shows: each band's colour with
    // the clearances it stands for, as plain text ("5–10").
    struct TLegendEntry {
        int Band;
        QString Range;
        bool operator==(const TLegendEntry&) const = default;
    };
    std::vector<TLegendEntry> LegendEntries() const;

    // --- The view ------------------------------------------------------------------
    const TView& View() const { return ViewShown; }
    // Shows the plane through NewView: the diagram and the route are drawn
    // through it from now on, and the whole picture is painted again.
    void ShowView(const TView& NewView);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    // What a press holds on to until its release: a generator, Start or
    // Target with the left button, or the picture itself (Pan).
    enum class TDrag { None, Generator, Start, Target, Pan };

    // --- Making the window (URozhrani.cpp) ---------------------------------------
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateLegendBar();
    void CreatePaintBox();
    QToolButton* AddSpeedButton(const QPixmap& Glyph, int Width, const QString& ToolTip);
    void AddGap(int Width);
    QLabel* AddEditLabel(const QString& Text, int Width, QWidget* Edit);
    // Moves over Control show its hint.
    void WatchMoves(QWidget* Control);
    void SetPanelText(int Index, const QString& Text);
    // LegendEntries as the legend's rich text.
    QString LegendText() const;
    // "length L, clearance C" after a found route, empty otherwise.
    QString RouteFigures() const;
    static QString FiguresText(double Length, const QString& Clearance);
    // The narrowest width at which the tool bars, the legend's too, and the
    // status bar keep every control in sight.
    int SmallestWidth() const;
    // What the View menu chooses for the edges.
    TPainter::TEdgeColouring ChosenColouring() const;
    // Sets the painter's look and the legend from the View menu and the
    // radius; paints nothing.
    void ApplyEdgeColouring();
    // Sets every control from State and the title from the document.
    void UpdateControls();
    // Runs a handler for Qt; an exception that leaves it is shown in the
    // error box and the window goes on.
    template <class... TArgs>
    std::function<void(TArgs...)> Guarded(void (TForm1::*Handler)(TArgs...));

    // --- The File menu (FormFileMenu.cpp) ------------------------------------------
    // The reset of New: the fresh document, at actual size, in point mode.
    void ResetDiagram();
    // Asks "Save change?" when the document is modified. True when the
    // caller may go on and drop the document.
    bool MayDropDocument();
    void WritePointFile(const std::string& Name);
    // Opens the file Name (as the window has it) under one progress box
    // and shows it, in the view that fits it and in point mode. Cancel
    // leaves the document as it was, and so does a file that cannot be
    // opened, is not a point file, or stops at its first record; a bad
    // line later is shown after the records before it.
    void ReadFile(const std::string& Name);
    // OpenAtStart's work, which the error box guards.
    void ReadNamedFile(const std::string& Name);
    // The document just opened, whole or in part, on the picture.
    void ShowOpened(TOpenBox& Box);
    // Writes the picture through PictureView to Name, as SVG when Name ends
    // in ".svg", otherwise as PNG.
    void ExportPicture(const std::string& Name, const TView& PictureView);

    // --- Changes to the document (FormEditing.cpp) -------------------------------
    // Adds a generator at (X, Y) as the last point; nothing when one stands
    // there already.
    void AddPoint(std::int64_t X, std::int64_t Y);
    // Places Start or Target (Marker) at At; the outcome of the search is
    // kept for the release of the press or the drag that placed it.
    void PlaceMarker(TDrag Marker, const TPointRecord& At);
    // After an operation that changed the document wholly: paints the
    // whole picture and tells the route's outcome, or keeps it to be told
    // at the end of the drag (KeepOutcome), whose mouse a box would take.
    void ShowChanged(bool KeepOutcome);
    // Undo or Redo (Step) on the document, shown as every change is.
    void StepThroughHistory(bool (TDocument::*Step)(const TDocumentProgress&));

    // --- The drawing area (FormDrawingArea.cpp) ----------------------------------
    // The index of the generator drawn under pixel (X, Y), if any.
    std::optional<std::size_t> GeneratorUnder(int X, int Y) const;
    // Whether Point is drawn under pixel (X, Y).
    bool Under(const std::optional<TPointRecord>& Point, int X, int Y) const;
    // The drag of a generator, Start or Target, to and released at pixel
    // (X, Y).
    void DragTo(int X, int Y);
    void DragGeneratorTo(const TPointRecord& At);
    void EndDrag(int X, int Y);
    void EndGeneratorDrag(int X, int Y);
    void ShowPreview(int X, int Y);
    // Where the point (X, Y) of the plane is drawn.
    QPointF PixelOf(double X, double Y) const;
    // Whether the point (X, Y) is drawn within Grip (squared pixels) of
    // pixel (Px, Py).
    bool NearPixel(double X, double Y, int Px, int Py, double Grip) const;
    // The x and y panels show the point of the plane under pixel (X, Y),
    // or, with no cursor over the drawing area, only their names.
    void ShowPosition(int X, int Y);
    void ShowNoPosition();

    // A press with the middle button, or with the left one while Space is
    // held, takes hold of the picture; it follows the mouse until the
    // button's release.
    bool StartsPan(Qt::MouseButton Button) const;
    void BeginPan(Qt::MouseButton Button, int X, int Y);
    void PanTo(int X, int Y);
    void EndPan();

    TDialogs* Dialogs;
    std::array<QLabel*, 5> Panels{};
    TDrag Drag = TDrag::None;
    std::size_t DragIndex = 0;
    TPointRecord DragFrom;
    TPointRecord DragAt;
    // The pixel where the press on a dragged generator was.
    TPointRecord PressedAt;
    TView ViewShown = TView::ActualSize();
    // The button that holds the picture, and the pixel it last held it at.
    Qt::MouseButton PanButton = Qt::NoButton;
    QPoint PanAt;
    // The search's outcome during a drag, told when the drag ends.
    std::string DeferredMessage;
};
