#pragma once
// TForm1, the main window: it owns the document (the diagram, its points'
// history of changes, and Start, Target and their route), turns the mouse
// on the drawing area into points, moves and deletions, Start and Target
// according to the chosen tool, and runs the File, Edit and View menus. Every
// action ends by setting the controls from the window's state table (see
// WindowState.h). The widgets are owned by Qt's parent-child tree; the
// pointers to them below live as long as the window.
//
// The drawing area shows the plane through a view (see TView.h), which the
// wheel, the zoom keys, a drag with the middle button or with Space held,
// and the arrow keys change. Every press and move is taken through it to the
// point of the plane it stands for; the grips on points stay in pixels.
#include "ActionMessages.h"
#include "Dialogs.h"
#include "EditHistory.h"
#include "TPaintBox.h"
#include "TSpinEdit.h"
#include "TPainter.h"
#include "TView.h"
#include "UAStar.h"
#include "UVoronoi.h"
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
    // Whether the points differ from the file they were last read from or
    // written to (or, for a fresh document, from the frame alone).
    bool Modified = false;
    // The file the document was read from or last saved to; empty for a
    // new document, or one that holds only a part of its file.
    std::string FileName;
    std::optional<TPointRecord> StartAt;
    std::optional<TPointRecord> TargetAt;
    TEditHistory History;
    // Up to this many generators the diagram follows a dragged generator at
    // every step; beyond it the diagram changes when the drag ends, since a
    // rebuild would lag behind the mouse.
    std::size_t LiveDragLimit = 20000;
    // The radius of the robot that routes are searched for: a setting of
    // the window, not a part of the document.
    int RobotRadius = 0;
    // The diagram and the search warn and inform through this, not through
    // the user's messages directly. Declared before Diagram, which refers
    // to it.
    std::unique_ptr<TActionMessages> ActionMessages;
    std::unique_ptr<TVoronoiDiagram> Diagram;
    // Refers to nodes of Diagram, so it is always freed before it.
    std::unique_ptr<TAStar> AStar;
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
    // Saves to FileName, or asks for a name when there is none. False when
    // the user cancelled the dialog.
    bool SaveFile();
    // Asks for a name and saves there. False when the user cancelled.
    bool SaveFileAs();
    // What Open brought in: nothing (the dialog or the work was
    // cancelled), or the whole file. A file with a bad line brings in the
    // records before it and throws the error.
    enum class TOpened { Nothing, Whole };
    TOpened OpenFile();
    void Vymaz();
    void InsertFrameGenerators();

    // The generators as a list of points, in their order.
    std::vector<TPointRecord> Points() const;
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
    // An empty diagram, which warns through ActionMessages.
    std::unique_ptr<TVoronoiDiagram> NewDiagram();
    // Sets the painter's look and the legend from the View menu and the
    // radius; paints nothing.
    void ApplyEdgeColouring();
    void ResetDiagram();
    // Asks "Save change?" when the document is modified. True when the
    // caller may go on and drop the document.
    bool MayDropDocument();
    void WritePointFile(const std::string& Name);
    // The points are now those of their file: not modified, and undoing
    // back to here makes them so again.
    void MarkUnmodified();
    // Reads the file's records and makes them the document, built and
    // painted, showing the progress of each step, each with Cancel, which
    // leaves the document as it was. So does a file that cannot be opened,
    // is not a point file, or stops at its first record; a bad line later
    // ends the read as an error does, after the records before it have
    // become the document.
    TOpened ReadFileIntoDiagram(const std::string& FileName);
    // OpenAtStart's work, which the error box guards.
    void ReadNamedFile(const std::string& Name);
    // Makes Built the whole document, with no history, route or file;
    // paints nothing.
    void NewDocument(std::unique_ptr<TVoronoiDiagram> Built);
    // The diagram of Points, drawn as the View menu says, built while the
    // document stays as it is; nil when the user cancelled the build.
    std::unique_ptr<TVoronoiDiagram> BuildDiagram(const std::vector<TPointRecord>& Points, TProgress& Progress);

    // Adds a generator at (X, Y) as the last point; nothing when one stands
    // there already.
    void AddPoint(std::int64_t X, std::int64_t Y);
    // A change to the points other than adding one: the diagram is built
    // anew from the points (it is the diagram of the points, whatever their
    // history), and the route is searched again. False, and nothing
    // changed, when the user cancelled the build.
    bool ChangePoints(const std::vector<TPointRecord>& Points);
    // Undoes or redoes Edit (Step: RevertEdit or ApplyEdit) on the points;
    // false when the user cancelled it.
    bool StepThroughHistory(const TEdit& Edit, void (*Step)(std::vector<TPointRecord>&, const TEdit&));
    void PlaceStart(std::int64_t X, std::int64_t Y, bool Quiet);
    void PlaceTarget(std::int64_t X, std::int64_t Y, bool Quiet);
    // The index of the generator drawn under pixel (X, Y), if any.
    std::optional<std::size_t> GeneratorUnder(int X, int Y) const;
    // Whether Point is drawn under pixel (X, Y).
    bool Under(const std::optional<TPointRecord>& Point, int X, int Y) const;
    // The drag of a generator, Start or Target, to and released at pixel
    // (X, Y).
    void DragTo(int X, int Y);
    void EndDrag(int X, int Y);

    // Takes Start and Target out of the diagram and drops the route, so that
    // the diagram is that of its points alone.
    void TakeOutRoute();
    // Puts the placed Start and Target into the diagram, joins them, paints
    // the picture and searches the route. Quiet: the search's outcome is not
    // shown in a box (during a drag, where a box would stop the drag). The
    // route is for a robot of RobotRadius.
    void PutBackRoute(bool Quiet = false);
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

    // Writes the picture through PictureView to Name, as SVG when Name ends
    // in ".svg", otherwise as PNG.
    void ExportPicture(const std::string& Name, const TView& PictureView);
    // Sets every control from State and the title from the document.
    void UpdateControls();

    // Runs a handler for Qt; an exception that leaves it is shown in the
    // error box and the window goes on.
    template <class... TArgs>
    std::function<void(TArgs...)> Guarded(void (TForm1::*Handler)(TArgs...));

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
