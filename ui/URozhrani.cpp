#include "URozhrani.h"

#include "Errors.h"
#include "Glyphs.h"
#include "Messages.h"
#include "PointFile.h"
#include "SafeSave.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <exception>
#include <filesystem>
#include <system_error>

namespace {

const char* const SaveChangeText = "Save change?";

// Where a fresh diagram's three far-away generators stand; see
// InsertFrameGenerators.
std::int64_t Rounded(double Value)
{
    return static_cast<std::int64_t>(std::llround(Value));
}

// A tool button's state in the tool-mode table: enabled or not, and the
// colour of its caption.
void SetTool(QToolButton* Button, bool Enabled, TColor Color)
{
    Button->setEnabled(Enabled);
    QPalette Palette = Button->palette();
    Palette.setColor(QPalette::ButtonText, ToQColor(Color));
    Button->setPalette(Palette);
}

// At least the designed width, wider when this system's font needs it.
void FitLabel(QLabel* Label, int Width)
{
    Label->setFixedSize(qMax(Width, Label->sizeHint().width()), 22);
}

// Shows the hourglass for as long as it lives, errors included.
class TWaitCursor {
public:
    explicit TWaitCursor(TDialogs& Dialogs) : Dialogs(Dialogs) { Dialogs.SetCursor(TCursor::crHourGlass); }
    ~TWaitCursor() { Dialogs.SetCursor(TCursor::crDefault); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TDialogs& Dialogs;
};

// The text of an error box about a file: which file, then what went wrong.
std::string FileErrorText(const std::string& FileName, const std::string& What)
{
    return "Cannot open \"" + QFile::decodeName(QByteArray::fromStdString(FileName)).toStdString() + "\": " + What;
}

// Thrown through the file reader when the user stops the read.
struct TReadStopped {};

} // namespace

template <class... TArgs>
std::function<void(TArgs...)> TForm1::Guarded(void (TForm1::*Handler)(TArgs...))
{
    return [this, Handler](TArgs... Args) {
        try {
            (this->*Handler)(Args...);
        } catch (const std::exception& E) {
            Dialogs->ShowException(E.what());
        }
    };
}

TForm1::TForm1(TDialogs* Dialogs, TMessages* Messages, QWidget* Parent)
    : QMainWindow(Parent), ActionMessages(std::make_unique<TActionMessages>(Messages)), Dialogs(Dialogs)
{
    setWindowTitle("Voronoi diagrams");
    setWindowIcon(PointGlyph());
    setContextMenuPolicy(Qt::NoContextMenu);
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);

    SaveDialog1.Kind = TFileDialogKind::fdSave;
    SaveDialog1.Filter = "Data|*.txt";
    SaveDialog1.DefaultExt = "*.txt";
    OpenDialog1.Kind = TFileDialogKind::fdOpen;

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreatePaintBox();
    CreateStatusBar();

    move(248, 126);
    resize(sizeHint());
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

// --- Construction of the window ------------------------------------------------

void TForm1::CreateActions()
{
    New1 = new QAction("New", this);
    New1->setShortcut(QKeySequence::New);
    connect(New1, &QAction::triggered, this, Guarded(&TForm1::New1Click));

    Open1 = new QAction("Open ...", this);
    Open1->setShortcut(QKeySequence::Open);
    connect(Open1, &QAction::triggered, this, Guarded(&TForm1::Open1Click));

    Save1 = new QAction("Save", this);
    Save1->setShortcut(QKeySequence::Save);
    connect(Save1, &QAction::triggered, this, Guarded(&TForm1::Save1Click));

    // Close ends the program, so both the closing and the quitting keys do.
    Close1 = new QAction("Close", this);
    Close1->setShortcuts(QKeySequence::keyBindings(QKeySequence::Close) +
                         QKeySequence::keyBindings(QKeySequence::Quit));
    connect(Close1, &QAction::triggered, this, Guarded(&TForm1::Close1Click));

    About1 = new QAction("About ...", this);
    connect(About1, &QAction::triggered, this, Guarded(&TForm1::About1Click));
}

void TForm1::CreateMenus()
{
    File1 = menuBar()->addMenu("File");
    File1->addAction(New1);
    File1->addAction(Open1);
    File1->addAction(Save1);
    File1->addAction(Close1);
    Help1 = menuBar()->addMenu("Help");
    Help1->addAction(About1);
}

QToolButton* TForm1::AddSpeedButton(const QPixmap& Glyph, int Width)
{
    auto* Button = new QToolButton(ToolBar1);
    Button->setIcon(QIcon(Glyph));
    Button->setIconSize(Glyph.size());
    Button->setFixedSize(Width, 22);
    Button->setAutoRaise(true);
    Button->setCursor(Qt::PointingHandCursor);
    Button->setMouseTracking(true);
    Button->installEventFilter(this);
    ToolBar1->addWidget(Button);
    return Button;
}

void TForm1::AddGap(int Width)
{
    auto* Gap = new QWidget(ToolBar1);
    Gap->setFixedSize(Width, 22);
    ToolBar1->addWidget(Gap);
}

void TForm1::CreateToolBar()
{
    ToolBar1 = addToolBar("Tool bar");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(41);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);
    ToolBar1->setMouseTracking(true);
    ToolBar1->installEventFilter(this);

    QFont LabelFont = font();
    LabelFont.setPixelSize(13);

    AddGap(10);
    SpeedButton1 = AddSpeedButton(PointGlyph(), 30);
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton1Click));
    AddGap(10);
    SpeedButton3 = AddSpeedButton(StartGlyph(), 30);
    connect(SpeedButton3, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton3Click));
    AddGap(10);
    SpeedButton4 = AddSpeedButton(TargetGlyph(), 30);
    connect(SpeedButton4, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton4Click));
    AddGap(50);

    Label3 = new QLabel("x :", ToolBar1);
    Label3->setFont(LabelFont);
    FitLabel(Label3, 12);
    ToolBar1->addWidget(Label3);
    AddGap(8);
    SpinEdit1 = new TSpinEdit(ToolBar1);
    SpinEdit1->setFixedSize(50, 22);
    ToolBar1->addWidget(SpinEdit1);
    AddGap(10);

    Label4 = new QLabel("y :", ToolBar1);
    Label4->setFont(LabelFont);
    FitLabel(Label4, 13);
    ToolBar1->addWidget(Label4);
    AddGap(8);
    SpinEdit2 = new TSpinEdit(ToolBar1);
    SpinEdit2->setFixedSize(50, 22);
    ToolBar1->addWidget(SpinEdit2);
    AddGap(10);

    SpeedButton5 = AddSpeedButton(InsertGlyph(), 60);
    SpeedButton5->setText("Insert");
    SpeedButton5->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont Bold = font();
    Bold.setBold(true);
    SpeedButton5->setFont(Bold);
    connect(SpeedButton5, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton5Click));
}

void TForm1::CreatePaintBox()
{
    PaintBox1 = new TPaintBox(this);
    PaintBox1->OnMouseDown = Guarded(&TForm1::PaintBox1MouseDown);
    PaintBox1->OnMouseMove = Guarded(&TForm1::PaintBox1MouseMove);
    PaintBox1->OnPaint = Guarded(&TForm1::PaintBox1Paint);
    setCentralWidget(PaintBox1);
}

void TForm1::CreateStatusBar()
{
    StatusBar1 = statusBar();
    StatusBar1->setFixedHeight(19);
    StatusBar1->setMouseTracking(true);
    StatusBar1->installEventFilter(this);
    const std::array<int, 4> Widths{150, 350, 50, 50};
    for (std::size_t I = 0; I < Panels.size(); ++I) {
        Panels[I] = new QLabel(StatusBar1);
        Panels[I]->setFixedWidth(Widths[I]);
        Panels[I]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(Panels[I]);
    }
    SetPanelText(0, "Voronoi diagram");
    SetPanelText(2, "x");
    SetPanelText(3, "y");
}

QString TForm1::PanelText(int Index) const
{
    return Panels.at(static_cast<std::size_t>(Index))->text();
}

void TForm1::SetPanelText(int Index, const QString& Text)
{
    Panels.at(static_cast<std::size_t>(Index))->setText(Text);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::MouseMove) return false;
    void (TForm1::*Hint)() = nullptr;
    if (Watched == ToolBar1) Hint = &TForm1::ToolBar1MouseMove;
    else if (Watched == SpeedButton1) Hint = &TForm1::PointMouseMove;
    else if (Watched == SpeedButton3) Hint = &TForm1::StartPointMouseMove;
    else if (Watched == SpeedButton4) Hint = &TForm1::TargetPointMouseMove;
    else if (Watched == SpeedButton5) Hint = &TForm1::InsPointMouseMove;
    else if (Watched == StatusBar1) Hint = &TForm1::StatusBar1MouseMove;
    if (!Hint) return false;
    Guarded(Hint)();
    // A button's move ends here: passed on to the tool bar, it would put the
    // bar's hint over the button's.
    return Watched != ToolBar1 && Watched != StatusBar1;
}

// --- Window life ---------------------------------------------------------------------

void TForm1::FormCreate()
{
    ActionMessages->BeginAction();
    Diagram = std::make_unique<TVoronoiDiagram>(&PaintBox1->Canvas(), ActionMessages.get());
    InsertFrameGenerators();
    SpeedButton1Click();
    Modified = false;
}

void TForm1::FormDestroy()
{
    AStar.reset();
    Diagram.reset();
}

void TForm1::InsertFrameGenerators()
{
    const double Sqrt2 = std::sqrt(2.0);
    const double Sqrt6 = std::sqrt(6.0);
    const std::int64_t TopY = Rounded((Sqrt2 * 3 / 2 + 0.5) * 10000);
    const std::int64_t SideX = Rounded((Sqrt6 * 3 / 4 + 0.5) * 10000);
    const std::int64_t SideY = Rounded((Sqrt2 * 3 / 4 + 0.5) * 10000);
    Diagram->InsertGenerator(Diagram->AddGenerator(5000, TopY));
    Diagram->InsertGenerator(Diagram->AddGenerator(-SideX, -SideY));
    Diagram->InsertGenerator(Diagram->AddGenerator(SideX, -SideY));
}

// --- Tool modes ------------------------------------------------------------------------

void TForm1::SpeedButton1Click()
{
    SetTool(SpeedButton1, true, clGreen);
    SetTool(SpeedButton3, true, clRed);
    SetTool(SpeedButton4, false, clRed);
    PointMode = true;
    StartMode = false;
    TargetMode = false;
}

void TForm1::SpeedButton3Click()
{
    SetTool(SpeedButton1, false, clRed);
    SetTool(SpeedButton3, true, clGreen);
    SetTool(SpeedButton4, false, clRed);
    SpeedButton5->setEnabled(false);
    PointMode = false;
    StartMode = true;
    TargetMode = false;
}

void TForm1::SpeedButton4Click()
{
    SetTool(SpeedButton1, false, clRed);
    SetTool(SpeedButton3, false, clGreen);
    SetTool(SpeedButton4, true, clGreen);
    SpeedButton5->setEnabled(false);
    PointMode = false;
    StartMode = false;
    TargetMode = true;
}

void TForm1::SpeedButton5Click()
{
    PaintBox1MouseDown(Qt::LeftButton, SpinEdit1->Value(), SpinEdit2->Value());
}

// --- The drawing area ------------------------------------------------------------------

// A press is one action, and so is "Insert", which comes through here.
void TForm1::PaintBox1MouseDown(Qt::MouseButton, int X, int Y)
{
    ActionMessages->BeginAction();
    Modified = true;
    if (PointMode) {
        // No repaint: the insertion draws its own changes, as one piece of
        // work on the canvas.
        TCanvasBatch Batch(Diagram->Canvas());
        Diagram->InsertGenerator(Diagram->AddGenerator(X, Y));
    }
    if (StartMode) {
        Diagram->Start = Diagram->Nodes.Add(std::make_unique<TUzel>(X, Y));
        PaintBox1->Repaint();
        SpeedButton4->setEnabled(true);
        SpeedButton3->setEnabled(false);
        StartMode = false;
    }
    if (TargetMode) {
        Diagram->Target = Diagram->Nodes.Add(std::make_unique<TUzel>(X, Y));
        Diagram->JoinStartTarget();
        PaintBox1->Repaint();
        SpeedButton4->setEnabled(false);
        TargetMode = false;
        // The search draws its route over the picture just painted.
        if (Diagram->Start && Diagram->Target)
            AStar = std::make_unique<TAStar>(Diagram->Start, Diagram->Target, &PaintBox1->Canvas(),
                                             ActionMessages.get());
    }
}

void TForm1::PaintBox1MouseMove(int X, int Y)
{
    SetPanelText(2, " x : " + QString::number(X));
    SetPanelText(3, " y : " + QString::number(Y));
    SetPanelText(1, " Paint box ");
    PaintBox1->Canvas().SetPenMode(TPenMode::pmCopy);
}

void TForm1::PaintBox1Paint()
{
    // A whole point set goes in without drawing; should a painting come
    // meanwhile (a warning's box lets the event loop run), it still draws
    // the whole picture.
    TCanvas* const Drawing = Diagram->Canvas();
    Diagram->SetCanvas(&PaintBox1->Canvas());
    Diagram->Draw();
    Diagram->SetCanvas(Drawing);
    if (AStar) AStar->DrawPath();
}

// --- Hints -----------------------------------------------------------------------------

void TForm1::ToolBar1MouseMove()
{
    SetPanelText(1, " Tool bar ");
}

void TForm1::PointMouseMove()
{
    SetPanelText(1, " Pomocí tohoto tlačítka vložíte bod ");
}

void TForm1::StartPointMouseMove()
{
    SetPanelText(1, " Pomocí tohoto tlačítka vložíte Start ");
}

void TForm1::TargetPointMouseMove()
{
    SetPanelText(1, " Pomocí tohoto tlačítka vložíte Cíl ");
}

void TForm1::InsPointMouseMove()
{
    SetPanelText(1, " Pomocí tohoto tlačítka vložíte bod ");
}

void TForm1::StatusBar1MouseMove()
{
    SetPanelText(1, " Status bar");
}

void TForm1::About1Click()
{
    Dialogs->ShowAbout("About Voronoi Diagram",
                       "Voronoi Diagram\n\nBuilds the Voronoi diagram of the points you place and finds a "
                       "route along its edges from a Start to a Target point.");
}

// --- File menu ---------------------------------------------------------------------------

void TForm1::New1Click()
{
    ActionMessages->BeginAction();
    SpeedButton5->setEnabled(true);
    if (!Modified) {
        ResetDiagram();
        return;
    }
    switch (Dialogs->AskYesNoCancel(SaveChangeText)) {
    case TModalResult::mrYes:
        if (SaveFile()) ResetDiagram();
        break;
    case TModalResult::mrNo: ResetDiagram(); break;
    case TModalResult::mrCancel: break;
    }
}

// The reset of New: a fresh diagram with the frame generators in point mode.
void TForm1::ResetDiagram()
{
    Vymaz();
    try {
        Dialogs->SetCursor(TCursor::crHourGlass);
        InsertFrameGenerators();
        SpeedButton1Click();
        Modified = false;
    } catch (const std::exception&) {
        // A half-built diagram is never kept: the window goes on with an
        // empty one.
        Vymaz();
    }
    Dialogs->SetCursor(TCursor::crDefault);
}

void TForm1::Open1Click()
{
    ActionMessages->BeginAction();
    bool Discard = true;
    if (Modified) {
        switch (Dialogs->AskYesNoCancel(SaveChangeText)) {
        case TModalResult::mrYes: Discard = SaveFile(); break;
        case TModalResult::mrNo: break;
        case TModalResult::mrCancel: Discard = false; break;
        }
    }
    if (Discard) {
        Vymaz();
        switch (OpenFile()) {
        case TOpened::Nothing: {
            // A cancelled dialog leaves the same usable diagram that New gives.
            TWaitCursor Wait(*Dialogs);
            InsertFrameGenerators();
            break;
        }
        // The window shows exactly the file, whichever answer led here.
        case TOpened::Whole: Modified = false; break;
        // Only what was read before the user stopped, which New or Open
        // would otherwise drop unasked.
        case TOpened::Stopped: Modified = true; break;
        }
    }
    SpeedButton1Click();
}

void TForm1::Save1Click()
{
    SaveFile();
}

void TForm1::Close1Click()
{
    QApplication::quit();
}

bool TForm1::SaveFile()
{
    SaveDialog1.InitialDir = QDir::currentPath().toStdString();
    if (!Dialogs->Execute(SaveDialog1)) return false;
    std::vector<TPointRecord> Points;
    Points.reserve(Diagram->Generators.size());
    for (const auto& G : Diagram->Generators)
        if (G) Points.push_back({G->X, G->Y});
    SaveFileSafely(SaveDialog1.FileName, FormatPointText(Points));
    return true;
}

TForm1::TOpened TForm1::OpenFile()
{
    OpenDialog1.InitialDir = QDir::currentPath().toStdString();
    if (!Dialogs->Execute(OpenDialog1)) return TOpened::Nothing;
    const bool Whole =
        ReadFileIntoDiagram(QFile::encodeName(QString::fromStdString(OpenDialog1.FileName)).toStdString());
    return Whole ? TOpened::Whole : TOpened::Stopped;
}

bool TForm1::ReadFileIntoDiagram(const std::string& FileName)
{
    TWaitCursor Wait(*Dialogs);
    std::vector<TPointRecord> Points;
    std::exception_ptr BadLine;
    bool Whole = true;
    {
        const std::unique_ptr<TProgress> Progress = Dialogs->BeginProgress("Reading points ...");
        std::error_code NoSize;
        const std::uintmax_t Size = std::filesystem::file_size(FileName, NoSize);
        const std::int64_t Total = NoSize ? 0 : static_cast<std::int64_t>(Size);
        try {
            ReadPointFile(
                FileName, [&](const TPointRecord& P) { Points.push_back(P); },
                [&](std::uint64_t Done) {
                    if (!Progress->Advance(static_cast<std::int64_t>(Done), Total)) throw TReadStopped();
                });
        } catch (const TReadStopped&) {
            Whole = false;
        } catch (const EInOutError& Error) {
            throw EInOutError(FileErrorText(FileName, Error.what()));
        } catch (const ELineTooLong& Error) {
            BadLine = std::make_exception_ptr(
                EConvertError(FileErrorText(FileName, "line " + std::to_string(Error.Line) + " is longer than " +
                                                    std::to_string(MaxPointFileLine) + " characters")));
        } catch (const EConvertError&) {
            // The records before the bad one stay, and are shown before the
            // error is.
            BadLine = std::current_exception();
        }
    }
    Diagram->InsertPoints(Points);
    PaintBox1->Repaint();
    if (BadLine) std::rethrow_exception(BadLine);
    return Whole;
}

void TForm1::Vymaz()
{
    AStar.reset();
    Diagram = std::make_unique<TVoronoiDiagram>(&PaintBox1->Canvas(), ActionMessages.get());
    PaintBox1->Repaint();
}
