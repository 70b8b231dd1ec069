#pragma once
// TForm1, the main window: it owns the document (the diagram and, once a
// Target is placed, its route search), turns presses on the drawing area
// into points, Start and Target according to the tool mode, and runs the
// File menu. The widgets are owned by Qt's parent-child tree; the pointers
// to them below live as long as the window.
#include "ActionMessages.h"
#include "Dialogs.h"
#include "TPaintBox.h"
#include "TSpinEdit.h"
#include "UAStar.h"
#include "UVoronoi.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

class TForm1 final : public QMainWindow {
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
    TPaintBox* PaintBox1;
    QStatusBar* StatusBar1;
    QMenu* File1;
    QAction* New1;
    QAction* Open1;
    QAction* Save1;
    QAction* Close1;
    QMenu* Help1;
    QAction* About1;
    TFileDialog SaveDialog1;
    TFileDialog OpenDialog1;

    // --- Fields ----------------------------------------------------------------
    bool PointMode = false;
    bool StartMode = false;
    bool TargetMode = false;
    bool Modified = false;
    // The diagram and the search warn and inform through this, not through
    // the user's messages directly. Declared before Diagram, which refers
    // to it.
    std::unique_ptr<TActionMessages> ActionMessages;
    std::unique_ptr<TVoronoiDiagram> Diagram;
    // Refers to nodes of Diagram, so it is always freed before it.
    std::unique_ptr<TAStar> AStar;

    // --- Handlers ----------------------------------------------------------------
    void FormCreate();
    void FormDestroy();
    void PaintBox1MouseDown(Qt::MouseButton Button, int X, int Y);
    void PaintBox1MouseMove(int X, int Y);
    void PaintBox1Paint();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void ToolBar1MouseMove();
    void PointMouseMove();
    void StartPointMouseMove();
    void TargetPointMouseMove();
    void InsPointMouseMove();
    void StatusBar1MouseMove();
    void About1Click();
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Close1Click();

    // --- File work -----------------------------------------------------------------
    bool SaveFile();
    // What Open brought in: nothing (the dialog was cancelled), the whole
    // file, or the part of it read before the user stopped the read.
    enum class TOpened { Nothing, Whole, Stopped };
    TOpened OpenFile();
    void Vymaz();
    void InsertFrameGenerators();

    QString PanelText(int Index) const;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePaintBox();
    QToolButton* AddSpeedButton(const QPixmap& Glyph, int Width);
    void AddGap(int Width);
    void SetPanelText(int Index, const QString& Text);
    void ResetDiagram();
    // Reads the file's records, showing the progress, and then builds the
    // diagram of those read and paints it. False when the user stopped the
    // read. A bad number ends the read as an error does, after the records
    // before it have been built and painted.
    bool ReadFileIntoDiagram(const std::string& FileName);

    // Runs a handler for Qt; an exception that leaves it is shown in the
    // error box and the window goes on.
    template <class... TArgs>
    std::function<void(TArgs...)> Guarded(void (TForm1::*Handler)(TArgs...));

    TDialogs* Dialogs;
    std::array<QLabel*, 4> Panels{};
};
