// TForm1's making: its widgets, actions, menus and bars, its life, the
// controls it sets from its state, the tools and the hints.
#include "URozhrani.h"

#include "Glyphs.h"
#include "TPainter.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The program's one name, in every language.
const QString ProgramName = QStringLiteral("Voronoi Diagram");

// At least the designed width, wider when this system's font needs it.
void FitLabel(QLabel* Label, int Width)
{
    Label->setFixedSize(qMax(Width, Label->sizeHint().width()), 22);
}

// A status bar panel whose text, when the panel is narrower than it, ends
// in "…" where it is cut, so that a hint cut short shows as cut. text()
// stays the whole text.
class TElidingPanel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter Painter(this);
        drawFrame(&Painter);
        // As QLabel sets a framed text in.
        const QRect Area = contentsRect().adjusted(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2, 0, 0, 0);
        style()->drawItemText(&Painter, Area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, Area.width()),
                              foregroundRole());
    }
};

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
        UpdateControls();
    };
}

TForm1::TForm1(TDialogs* Dialogs, TMessages* Messages, QWidget* Parent)
    : QMainWindow(Parent), ActionMessages(std::make_unique<TActionMessages>(Messages)), Document(ActionMessages.get()),
      Dialogs(Dialogs)
{
    // The installed icon where there is one, the point tool's glyph in a
    // build tree.
    setWindowIcon(QIcon::fromTheme("voronoi", QIcon(PointGlyph())));
    setContextMenuPolicy(Qt::NoContextMenu);
    QFont Font = font();
    Font.setPixelSize(11);
    setFont(Font);

    // The dialogs' texts are shown translated (context "Message").
    SaveDialog1.Kind = TFileDialogKind::fdSave;
    SaveDialog1.Title = "Save As";
    SaveDialog1.Filter = "Point files|*.txt";
    SaveDialog1.DefaultExt = "*.txt";
    OpenDialog1.Kind = TFileDialogKind::fdOpen;
    OpenDialog1.Title = "Open";
    OpenDialog1.Filter = "Point files|*.txt|All files|*";
    ExportDialog1.Kind = TFileDialogKind::fdSave;
    ExportDialog1.Title = "Export picture";
    ExportDialog1.Filter = "PNG image|*.png|SVG picture|*.svg";
    ExportDialog1.DefaultExt = "png";

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreatePaintBox();
    CreateStatusBar();
    CreateLegendBar();

    // Every control stays in sight: the widest bar sets the width, and the
    // drawing area keeps a useful height.
    setMinimumSize(SmallestWidth(), 300);
    ToolBar2->hide();
    move(248, 126);
    resize(sizeHint());
    // The arrow keys and Space move the picture from the start.
    PaintBox1->setFocus();
    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

// --- Construction of the window ------------------------------------------------------

void TForm1::CreateActions()
{
    New1 = new QAction(tr("&New"), this);
    New1->setShortcut(QKeySequence::New);
    connect(New1, &QAction::triggered, this, Guarded(&TForm1::New1Click));

    Open1 = new QAction(tr("&Open…"), this);
    Open1->setShortcut(QKeySequence::Open);
    connect(Open1, &QAction::triggered, this, Guarded(&TForm1::Open1Click));

    Save1 = new QAction(tr("&Save"), this);
    Save1->setShortcut(QKeySequence::Save);
    connect(Save1, &QAction::triggered, this, Guarded(&TForm1::Save1Click));

    SaveAs1 = new QAction(tr("Save &As…"), this);
    SaveAs1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(SaveAs1, &QAction::triggered, this, Guarded(&TForm1::SaveAs1Click));

    ExportPicture1 = new QAction(tr("&Export picture…"), this);
    connect(ExportPicture1, &QAction::triggered, this, Guarded(&TForm1::ExportPicture1Click));

    // Close ends the program, so both the closing and the quitting keys do.
    Close1 = new QAction(tr("&Close"), this);
    // Ctrl+W and Ctrl+Q on every desktop, and the desktop's own keys too.
    QList<QKeySequence> CloseKeys{QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)};
    for (const QKeySequence& Key :
         QKeySequence::keyBindings(QKeySequence::Close) + QKeySequence::keyBindings(QKeySequence::Quit))
        if (!CloseKeys.contains(Key)) CloseKeys.append(Key);
    Close1->setShortcuts(CloseKeys);
    connect(Close1, &QAction::triggered, this, Guarded(&TForm1::Close1Click));

    Undo1 = new QAction(tr("&Undo"), this);
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(Undo1, &QAction::triggered, this, Guarded(&TForm1::Undo1Click));

    Redo1 = new QAction(tr("&Redo"), this);
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(Redo1, &QAction::triggered, this, Guarded(&TForm1::Redo1Click));

    ClearRoute1 = new QAction(tr("C&lear route"), this);
    ClearRoute1->setShortcut(QKeySequence(Qt::Key_Escape));
    // The Clear route button shows the action, and so its tip.
    ClearRoute1->setToolTip(tr("Remove Start, Target and the route (Esc)"));
    connect(ClearRoute1, &QAction::triggered, this, Guarded(&TForm1::ClearRouteClick));

    Clearance1 = new QAction(tr("&Clearance"), this);
    Clearance1->setCheckable(true);
    connect(Clearance1, &QAction::triggered, this, Guarded(&TForm1::Clearance1Click));

    // Ctrl+= too, which is Ctrl++ without Shift on many keyboards.
    ZoomIn1 = new QAction(tr("Zoom &in"), this);
    ZoomIn1->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(ZoomIn1, &QAction::triggered, this, Guarded(&TForm1::ZoomIn1Click));

    ZoomOut1 = new QAction(tr("Zoom &out"), this);
    ZoomOut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(ZoomOut1, &QAction::triggered, this, Guarded(&TForm1::ZoomOut1Click));

    Fit1 = new QAction(tr("&Fit"), this);
    Fit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(Fit1, &QAction::triggered, this, Guarded(&TForm1::Fit1Click));

    ActualSize1 = new QAction(tr("&Actual size"), this);
    ActualSize1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(ActualSize1, &QAction::triggered, this, Guarded(&TForm1::ActualSize1Click));

    Delaunay1 = new QAction(tr("&Delaunay triangulation"), this);
    Delaunay1->setCheckable(true);
    connect(Delaunay1, &QAction::triggered, this, Guarded(&TForm1::Delaunay1Click));

    About1 = new QAction(tr("&About…"), this);
    connect(About1, &QAction::triggered, this, Guarded(&TForm1::About1Click));
}

void TForm1::CreateMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    File1->addAction(New1);
    File1->addAction(Open1);
    File1->addAction(Save1);
    File1->addAction(SaveAs1);
    File1->addAction(ExportPicture1);
    File1->addAction(Close1);
    Edit1 = menuBar()->addMenu(tr("&Edit"));
    Edit1->addAction(Undo1);
    Edit1->addAction(Redo1);
    Edit1->addAction(ClearRoute1);
    View1 = menuBar()->addMenu(tr("&View"));
    View1->addAction(ZoomIn1);
    View1->addAction(ZoomOut1);
    View1->addAction(Fit1);
    View1->addAction(ActualSize1);
    View1->addSeparator();
    View1->addAction(Clearance1);
    View1->addAction(Delaunay1);
    Help1 = menuBar()->addMenu(tr("&Help"));
    Help1->addAction(About1);
}

QToolButton* TForm1::AddSpeedButton(const QPixmap& Glyph, int Width, const QString& ToolTip)
{
    auto* Button = new QToolButton(ToolBar1);
    Button->setIcon(QIcon(Glyph));
    Button->setIconSize(Glyph.size());
    Button->setFixedSize(Width, 22);
    Button->setAutoRaise(true);
    Button->setCursor(Qt::PointingHandCursor);
    Button->setToolTip(ToolTip);
    WatchMoves(Button);
    ToolBar1->addWidget(Button);
    return Button;
}

void TForm1::AddGap(int Width)
{
    auto* Gap = new QWidget(ToolBar1);
    Gap->setFixedSize(Width, 22);
    // A gap is the bar's own free space, whose hint shows over it.
    Gap->setAttribute(Qt::WA_TransparentForMouseEvents);
    ToolBar1->addWidget(Gap);
}

// The label before an edit, with the edit's hint.
QLabel* TForm1::AddEditLabel(const QString& Text, int Width, QWidget* Edit)
{
    QFont LabelFont = font();
    LabelFont.setPixelSize(13);
    auto* Label = new QLabel(Text, ToolBar1);
    Label->setFont(LabelFont);
    Label->setBuddy(Edit);
    FitLabel(Label, Width);
    WatchMoves(Label);
    ToolBar1->addWidget(Label);
    AddGap(8);
    return Label;
}

void TForm1::WatchMoves(QWidget* Control)
{
    Control->setMouseTracking(true);
    Control->installEventFilter(this);
    // An edit's text field covers most of it.
    if (auto* Edit = Control->findChild<QLineEdit*>()) {
        Edit->setMouseTracking(true);
        Edit->installEventFilter(this);
    }
}

void TForm1::CreateToolBar()
{
    ToolBar1 = addToolBar(tr("Tool bar"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(41);
    ToolBar1->setContentsMargins(0, 0, 0, 0);
    ToolBar1->layout()->setSpacing(0);
    WatchMoves(ToolBar1);

    AddGap(10);
    SpeedButton1 =
        AddSpeedButton(PointGlyph(), 30, tr("Points: a click adds one, a drag moves one, a right click deletes one"));
    SpeedButton1->setCheckable(true);
    connect(SpeedButton1, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton1Click));
    AddGap(10);
    SpeedButton3 = AddSpeedButton(StartGlyph(), 30, tr("Start: a click places or moves the route's start"));
    SpeedButton3->setCheckable(true);
    connect(SpeedButton3, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton3Click));
    AddGap(10);
    SpeedButton4 = AddSpeedButton(TargetGlyph(), 30, tr("Target: a click places or moves the route's target"));
    SpeedButton4->setCheckable(true);
    connect(SpeedButton4, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton4Click));
    AddGap(10);
    SpeedButton6 = AddSpeedButton(QPixmap(), 80, ClearRoute1->toolTip());
    SpeedButton6->setDefaultAction(ClearRoute1);
    SpeedButton6->setText(tr("Clear route"));
    SpeedButton6->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddGap(30);

    SpinEdit1 = new TSpinEdit(ToolBar1);
    SpinEdit1->SetUsualToolTip(tr("The x coordinate of the point that Insert adds"));
    Label3 = AddEditLabel("x :", 12, SpinEdit1);
    SpinEdit1->setFixedSize(SpinEdit1->sizeHint().width(), 22);
    WatchMoves(SpinEdit1);
    ToolBar1->addWidget(SpinEdit1);
    AddGap(10);

    SpinEdit2 = new TSpinEdit(ToolBar1);
    SpinEdit2->SetUsualToolTip(tr("The y coordinate of the point that Insert adds"));
    Label4 = AddEditLabel("y :", 13, SpinEdit2);
    SpinEdit2->setFixedSize(SpinEdit2->sizeHint().width(), 22);
    WatchMoves(SpinEdit2);
    ToolBar1->addWidget(SpinEdit2);
    AddGap(10);

    SpeedButton5 = AddSpeedButton(InsertGlyph(), 60, tr("Insert the point typed in x and y (Enter)"));
    SpeedButton5->setText(tr("Insert"));
    SpeedButton5->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QFont Bold = font();
    Bold.setBold(true);
    SpeedButton5->setFont(Bold);
    connect(SpeedButton5, &QToolButton::clicked, this, Guarded(&TForm1::SpeedButton5Click));
    // Enter in either edit inserts, as the button does.
    for (TSpinEdit* Edit : {SpinEdit1, SpinEdit2})
        Edit->OnEnter = Guarded(&TForm1::SpeedButton5Click);
    AddGap(20);

    SpinEdit3 = new QSpinBox(ToolBar1);
    Label5 = AddEditLabel("r :", 12, SpinEdit3);
    SpinEdit3->setRange(0, 1000000);
    // Units of the plane, which are pixels only at actual size: the tip
    // says so, and a unit beside the number would be wrong when zoomed.
    SpinEdit3->setToolTip(tr("Robot radius in units of the plane: the route keeps at least this far from every point"));
    // A radius takes effect when it is complete (Enter, leaving the edit,
    // an arrow), not at every digit typed: each would search again, and a
    // radius half typed could pop up a box about a route not found.
    SpinEdit3->setKeyboardTracking(false);
    SpinEdit3->setFixedSize(SpinEdit3->sizeHint().width(), 22);
    WatchMoves(SpinEdit3);
    ToolBar1->addWidget(SpinEdit3);
    connect(SpinEdit3, &QSpinBox::valueChanged, this, Guarded(&TForm1::SpinEdit3Change));
    AddGap(10);
}

void TForm1::CreatePaintBox()
{
    PaintBox1 = new TPaintBox(this);
    PaintBox1->OnMouseDown = Guarded(&TForm1::PaintBox1MouseDown);
    PaintBox1->OnMouseMove = Guarded(&TForm1::PaintBox1MouseMove);
    PaintBox1->OnMouseUp = Guarded(&TForm1::PaintBox1MouseUp);
    PaintBox1->OnMouseLeave = Guarded(&TForm1::PaintBox1MouseLeave);
    PaintBox1->OnPaint = Guarded(&TForm1::PaintBox1Paint);
    PaintBox1->OnWheel = Guarded(&TForm1::PaintBox1Wheel);
    PaintBox1->OnArrowKey = Guarded(&TForm1::PaintBox1ArrowKey);
    setCentralWidget(PaintBox1);
    Painter.SetCanvas(&PaintBox1->Canvas());
}

void TForm1::CreateStatusBar()
{
    StatusBar1 = statusBar();
    StatusBar1->setFixedHeight(19);
    WatchMoves(StatusBar1);
    // The hint panel takes whatever room the others leave: they keep just
    // the room of their longest texts, the name's, a coordinate's and the
    // route's figures for a route across the screen (a longer route takes
    // more when there is room). A hint reads from its start, and the hints
    // of the tools differ only at their ends.
    const std::array<QString, 5> Longest{ProgramName, {}, " x : -2147483648", " y : -2147483648",
                                         " " + FiguresText(99999.9, QLocale().toString(9999.9, 'f', 1)) + " "};
    for (std::size_t I = 0; I < Panels.size(); ++I) {
        Panels[I] = I == 1 ? new TElidingPanel(StatusBar1) : new QLabel(StatusBar1);
        Panels[I]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        Panels[I]->setText(Longest[I]);
        if (I == 1)
            Panels[I]->setMinimumWidth(60);
        else if (I == 4)
            Panels[I]->setMinimumWidth(Panels[I]->sizeHint().width());
        else
            Panels[I]->setFixedWidth(Panels[I]->sizeHint().width());
        Panels[I]->setText({});
        // The panels only show text: the mouse over them is over the bar,
        // whose hint then shows.
        Panels[I]->setAttribute(Qt::WA_TransparentForMouseEvents);
        StatusBar1->addWidget(Panels[I], I == 1 ? 1 : 0);
    }
    SetPanelText(0, ProgramName);
    ShowNoPosition();
}

// A bar of its own above the status bar, which has no room to spare. It
// takes its height from the drawing area, whose pixels keep their places.
void TForm1::CreateLegendBar()
{
    ToolBar2 = new QToolBar(tr("Legend"), this);
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    addToolBar(Qt::BottomToolBarArea, ToolBar2);
    Legend = new QLabel(ToolBar2);
    Legend->setTextFormat(Qt::RichText);
    Legend->setToolTip(tr("How near the edges come to the points they keep apart, in units of the plane"));
    Legend->setText(LegendText());
    ToolBar2->addWidget(Legend);
}

std::vector<TForm1::TLegendEntry> TForm1::LegendEntries() const
{
    // With a robot, every edge narrower than it is drawn in the first
    // colour: the first range reaches up to the radius, and the ranges
    // wholly below it are gone.
    const double Radius = Document.RobotRadius();
    const auto Number = [](double Value) { return QLocale().toString(Value, 'g', 10); };
    std::vector<TLegendEntry> Entries;
    for (int Band = 0; Band < TPainter::ClearanceBands; ++Band) {
        const bool Last = Band + 1 == TPainter::ClearanceBands;
        const double To = Last ? 0.0 : TPainter::ClearanceBandFrom(Band + 1);
        const double From = std::max(TPainter::ClearanceBandFrom(Band), Radius);
        if (Band == 0)
            Entries.push_back({Band, "< " + (To > Radius ? Number(To) : Number(Radius) + " (r)")});
        else if (Last)
            Entries.push_back({Band, "≥ " + Number(From)});
        else if (To > Radius)
            Entries.push_back({Band, Number(From) + "–" + Number(To)});
    }
    return Entries;
}

QString TForm1::LegendText() const
{
    QString Text = tr("Clearance:");
    for (const TLegendEntry& Entry : LegendEntries()) {
        const QColor Colour = ToQColor(TPainter::ClearanceBandColour(Entry.Band));
        Text += QString(" &nbsp;<span style=\"color:%1\">&#9632;</span>&nbsp;%2")
                    .arg(Colour.name(), Entry.Range.toHtmlEscaped());
    }
    return Text;
}

int TForm1::SmallestWidth() const
{
    return std::max({ToolBar1->sizeHint().width(), ToolBar2->sizeHint().width(),
                     StatusBar1->minimumSizeHint().width(), 640});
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
    // With a button held, the move belongs to a press (a selection in an
    // edit, a button pressed): it goes on as it is.
    if (static_cast<QMouseEvent*>(Event)->buttons() != Qt::NoButton) return false;
    const QString Hint = HintOf(Watched);
    if (Hint.isEmpty()) return false;
    SetPanelText(1, Hint);
    // A move over a button or a label ends here: neither takes it, and passed
    // on to the tool bar, it would put the bar's hint over theirs. The edits
    // take their moves themselves.
    return qobject_cast<QToolButton*>(Watched) || qobject_cast<QLabel*>(Watched);
}

// --- Window life ---------------------------------------------------------------------

// The fresh document, which the first showing paints.
void TForm1::FormCreate()
{
    ActionMessages->BeginAction();
    Document.New();
    SpeedButton1Click();
    UpdateControls();
}

// Nothing is left to free by hand: the document frees its route before its
// diagram, and both go before the messages they warn through.
void TForm1::FormDestroy() {}

void TForm1::OpenAtStart(const std::string& Name)
{
    Guarded(&TForm1::ReadNamedFile)(Name);
}

void TForm1::closeEvent(QCloseEvent* Event)
{
    ActionMessages->BeginAction();
    bool MayClose = false;
    try {
        MayClose = MayDropDocument();
    } catch (const std::exception& E) {
        // A save that failed keeps the window, and so the work.
        Dialogs->ShowException(E.what());
    }
    if (MayClose)
        Event->accept();
    else
        Event->ignore();
    UpdateControls();
}

// --- The controls --------------------------------------------------------------------

TPainter::TEdgeColouring TForm1::ChosenColouring() const
{
    return Clearance1->isChecked() ? TPainter::TEdgeColouring::Clearance : TPainter::TEdgeColouring::Plain;
}

void TForm1::ApplyEdgeColouring()
{
    Painter.SetEdgeColouring(ChosenColouring(), Document.RobotRadius());
    Legend->setText(LegendText());
    ToolBar2->setVisible(Clearance1->isChecked());
}

QString TForm1::RouteFigures() const
{
    if (!Document.RouteFound()) return {};
    const TAStar& Route = *Document.Route();
    // No generator bounds a route in a diagram without any.
    const QString Clearance = std::isinf(Route.Clearance) ? QString("∞") : QLocale().toString(Route.Clearance, 'f', 1);
    return FiguresText(Route.Length, Clearance);
}

QString TForm1::FiguresText(double Length, const QString& Clearance)
{
    return tr("length %1, clearance %2").arg(QLocale().toString(Length, 'f', 1), Clearance);
}

void TForm1::UpdateControls()
{
    State.StartPlaced = Document.StartAt().has_value();
    State.TargetPlaced = Document.TargetAt().has_value();
    State.Route = Document.RouteFound();
    State.CanUndo = Document.CanUndo();
    State.CanRedo = Document.CanRedo();
    const TControls Controls = ControlsOf(State);
    SpeedButton1->setChecked(Controls.PointChecked);
    SpeedButton3->setChecked(Controls.StartChecked);
    SpeedButton4->setChecked(Controls.TargetChecked);
    ClearRoute1->setEnabled(Controls.ClearRouteEnabled);
    Undo1->setEnabled(Controls.UndoEnabled);
    Redo1->setEnabled(Controls.RedoEnabled);
    SetPanelText(4, RouteFigures());
    // The drawing area's hint is for the tool chosen, which a click there
    // may have changed under the mouse.
    for (const TTool Tool : {TTool::Point, TTool::Start, TTool::Target})
        if (PanelText(1) == PaintBoxHint(Tool)) SetPanelText(1, PaintBoxHint());

    const std::string& FileName = Document.FileName();
    const QString Name = FileName.empty() ? tr("Untitled")
                                          : QFileInfo(QFile::decodeName(QByteArray::fromStdString(FileName))).fileName();
    setWindowTitle(Name + "[*] - " + ProgramName);
    setWindowModified(Document.Modified());
}

// --- Tools and the layers of the View menu -------------------------------------------

void TForm1::SpeedButton1Click()
{
    State.Tool = TTool::Point;
    UpdateControls();
}

void TForm1::SpeedButton3Click()
{
    State.Tool = TTool::Start;
    PaintBox1->SetOverlay({}, false);
    UpdateControls();
}

void TForm1::SpeedButton4Click()
{
    State.Tool = TTool::Target;
    PaintBox1->SetOverlay({}, false);
    UpdateControls();
}

void TForm1::Clearance1Click()
{
    ApplyEdgeColouring();
    PaintBox1->Repaint();
}

void TForm1::Delaunay1Click()
{
    Painter.SetShowDelaunay(Delaunay1->isChecked());
    PaintBox1->Repaint();
}

// --- Hints ---------------------------------------------------------------------------

// The hints of the first design, Czech ones and those that named the widget,
// are the source texts still; the translations say what each control does.
QString TForm1::HintOf(const QObject* Control) const
{
    // An edit's text field, and a label, stand for the edit.
    if (qobject_cast<const QLineEdit*>(Control)) Control = Control->parent();
    if (const auto* Label = qobject_cast<const QLabel*>(Control)) Control = Label->buddy();
    if (!Control) return {};
    if (Control == ToolBar1) return tr(" Tool bar ");
    if (Control == SpeedButton1) return tr(" Pomocí tohoto tlačítka vložíte bod ", "the point tool");
    if (Control == SpeedButton3) return tr(" Pomocí tohoto tlačítka vložíte Start ");
    if (Control == SpeedButton4) return tr(" Pomocí tohoto tlačítka vložíte Cíl ");
    if (Control == SpeedButton6) return tr(" Remove Start, Target and the route ");
    if (Control == SpinEdit1) return tr(" The x of the point to insert ");
    if (Control == SpinEdit2) return tr(" The y of the point to insert ");
    if (Control == SpeedButton5) return tr(" Pomocí tohoto tlačítka vložíte bod ", "Insert");
    if (Control == SpinEdit3) return tr(" The robot's radius, in plane units ");
    if (Control == StatusBar1) return tr(" Status bar");
    return {};
}

QString TForm1::PaintBoxHint(TTool Tool)
{
    switch (Tool) {
    case TTool::Point: return tr(" Paint box ");
    case TTool::Start: return tr(" Click to place Start ");
    case TTool::Target: return tr(" Click to place Target ");
    }
    return {};
}

void TForm1::About1Click()
{
    Dialogs->ShowAbout("About Voronoi Diagram",
                       "Voronoi Diagram " VORONOI_VERSION "\n\nBuilds the Voronoi diagram of the points you place "
                       "and finds a route along its edges from a Start to a Target point.");
}
