// TForm1's File menu: New, Open, Save, Save As, Export picture and Close,
// and the question before unsaved changes are lost.
#include "URozhrani.h"

#include "DiagramView.h"
#include "DocumentFiles.h"
#include "PictureExport.h"
#include "SafeSave.h"
#include "ViewControl.h"
#include "WorkBoxes.h"

#include <QDir>
#include <QFile>

#include <exception>

namespace {

// The texts below reach the user through the dialogs, which show them
// translated (context "Message").
const char* const SaveChangeText = "Save change?";

const char* const ExportQuestionText = "Export the current view or the whole diagram?";

// A file's name as the user knows it, from the bytes the system names it
// by: the window hands the document names through QFile::encodeName.
std::string DecodedName(const std::string& Name)
{
    return QFile::decodeName(QByteArray::fromStdString(Name)).toStdString();
}

std::string EncodedName(const std::string& Name)
{
    return QFile::encodeName(QString::fromStdString(Name)).toStdString();
}

} // namespace

bool TForm1::MayDropDocument()
{
    if (!Document.Modified()) return true;
    switch (Dialogs->AskYesNoCancel(SaveChangeText)) {
    case TModalResult::mrYes: return SaveFile();
    case TModalResult::mrNo: return true;
    case TModalResult::mrCancel: return false;
    }
    return false;
}

void TForm1::New1Click()
{
    ActionMessages->BeginAction();
    if (MayDropDocument()) ResetDiagram();
}

void TForm1::ResetDiagram()
{
    ViewShown = TView::ActualSize();
    Painter.SetView(ViewShown);
    Drag = TDrag::None;
    State = AfterClearRoute(State);
    try {
        TWaitCursor Wait(*Dialogs);
        Document.New();
    } catch (const std::exception&) {
        // A half-built diagram is never kept: the window goes on with an
        // empty one, which is not the fresh document and so is modified.
        Vymaz();
        return;
    }
    PaintBox1->Repaint();
}

void TForm1::Vymaz()
{
    Document.Clear();
    PaintBox1->Repaint();
}

void TForm1::Open1Click()
{
    ActionMessages->BeginAction();
    if (!MayDropDocument()) return;
    OpenFile();
}

void TForm1::OpenFile()
{
    OpenDialog1.InitialDir = QDir::currentPath().toStdString();
    if (Dialogs->Execute(OpenDialog1)) ReadFile(OpenDialog1.FileName);
}

void TForm1::ReadNamedFile(const std::string& Name)
{
    ActionMessages->BeginAction();
    ReadFile(Name);
}

// Until the new diagram stands complete, the document is the old one, which
// the window goes on painting.
void TForm1::ReadFile(const std::string& Name)
{
    TOpenBox Box(*Dialogs);
    try {
        if (Document.Open(EncodedName(Name), Box.Progress()) == TDocument::TOpened::Nothing) return;
    } catch (const ELineError& Error) {
        // The records before the line are shown before the error is.
        if (Error.PartOpened) ShowOpened(Box);
        // The error box names the file as the user chose it.
        throw ELineError(DecodedName(Error.File), Error.Line, Error.Reason);
    } catch (const EFileError& Error) {
        throw EFileError(DecodedName(Error.File), Error.Reason);
    }
    ShowOpened(Box);
}

void TForm1::ShowOpened(TOpenBox& Box)
{
    Box.BeginDrawing();
    // Points far outside the drawing area are shown fitted into it.
    ViewShown = OpeningView(Document.Points(), PaintBox1->width(), PaintBox1->height());
    Painter.SetView(ViewShown);
    Drag = TDrag::None;
    State = AfterClearRoute(State);
    PaintBox1->Repaint();
}

void TForm1::Save1Click()
{
    ActionMessages->BeginAction();
    SaveFile();
}

void TForm1::SaveAs1Click()
{
    ActionMessages->BeginAction();
    SaveFileAs();
}

bool TForm1::SaveFile()
{
    if (Document.FileName().empty()) return SaveFileAs();
    WritePointFile(Document.FileName());
    return true;
}

bool TForm1::SaveFileAs()
{
    SaveDialog1.InitialDir = QDir::currentPath().toStdString();
    if (!Dialogs->Execute(SaveDialog1)) return false;
    WritePointFile(SaveDialog1.FileName);
    return true;
}

void TForm1::WritePointFile(const std::string& Name)
{
    Document.Save(Name, SaveFileSafely);
}

void TForm1::ExportPicture1Click()
{
    ActionMessages->BeginAction();
    const std::optional<std::size_t> Extent = Dialogs->AskChoice(ExportQuestionText, {"Current view", "Whole diagram"});
    if (!Extent) return;
    ExportDialog1.InitialDir = QDir::currentPath().toStdString();
    if (!Dialogs->Execute(ExportDialog1)) return;
    const bool Whole = *Extent == 1;
    const TView WholeView = FittedView(UserPointBox(Document.Diagram()), PaintBox1->width(), PaintBox1->height());
    ExportPicture(ExportDialog1.FileName, Whole ? WholeView : ViewShown);
}

// The picture has the drawing area's size, whichever view it shows.
void TForm1::ExportPicture(const std::string& Name, const TView& PictureView)
{
    TWaitCursor Wait(*Dialogs);
    const int Width = PaintBox1->width();
    const int Height = PaintBox1->height();
    SaveFileSafely(Name, PictureFileBytes(Name, Painter, Document.Diagram(), Document.Route(), PictureView, Width,
                                          Height, PaintBox1->Color));
}

void TForm1::Close1Click()
{
    close();
}
