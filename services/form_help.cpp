#include "form_help.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "dialogs.h"
#include "failure.h"
#include "file_identity.h"
#include "folders.h"
#include "report_output.h"
#include "rtf_reader.h"
#include "version.h"
#include "window_registry.h"
#include "whole_file.h"

namespace vs {

namespace {

TFormHelp* g_formHelp = nullptr;

// Help topics are small; a file larger than this is not a help topic.
constexpr qint64 kMaxTopicBytes = 32 * 1024 * 1024;

// The narrowest the help window is made to stand beside a procedure window: a topic's
// text still reads at this width.
constexpr int kNarrowest = 360;

// Document units: 1/96 inch, whatever the screen.
constexpr double kDocumentDpi = 96.0;

// Page geometry of a printer in its device units, with the help window's margins.
struct PageGeometry {
  double resX = 1200, resY = 1200;
  QRectF paper;         // paper in device units, origin at the paper's top-left corner
  QMarginsF margins;    // from the paper's edges
  QSizeF body() const {
    return QSizeF(paper.width() - margins.left() - margins.right(), paper.height() - margins.top() - margins.bottom());
  }
};

PageGeometry geometryOf(QPrinter& printer) {
  PageGeometry g;
  QRectF paper = printer.paperRect(QPrinter::DevicePixel);
  QRectF page = printer.pageRect(QPrinter::DevicePixel);
  g.resX = printer.logicalDpiX() > 0 ? printer.logicalDpiX() : 1200;
  g.resY = printer.logicalDpiY() > 0 ? printer.logicalDpiY() : 1200;
  if (paper.width() < 1 || paper.height() < 1) {
    // No usable printer: paginate for A4 at 1200 dpi instead of failing.
    g.resX = g.resY = 1200;
    paper = QRectF(0, 0, 8.27 * 1200, 11.69 * 1200);
    page = paper;
  }
  g.paper = QRectF(0, 0, paper.width(), paper.height());
  const double unprintableLeft = std::max(0.0, page.left() - paper.left());
  const double unprintableTop = std::max(0.0, page.top() - paper.top());
  const double unprintableRight = std::max(0.0, paper.right() - page.right());
  const double unprintableBottom = std::max(0.0, paper.bottom() - page.bottom());
  g.margins = QMarginsF(std::max(0.75 * g.resX, unprintableLeft), std::max(0.5 * g.resY, unprintableTop),
                        std::max(0.5 * g.resX, unprintableRight), std::max(0.5 * g.resY, unprintableBottom));
  return g;
}

// The text laid out on pages of `geometry`, measured at kDocumentDpi.
class PagedDocument {
 public:
  PagedDocument(const QTextDocument& source, const PageGeometry& geometry) : geometry_(geometry) {
    device_.setDotsPerMeterX(qRound(kDocumentDpi / 0.0254));
    device_.setDotsPerMeterY(qRound(kDocumentDpi / 0.0254));
    doc_.reset(source.clone());
    doc_->documentLayout()->setPaintDevice(&device_);
    doc_->setDocumentMargin(0);
    const QSizeF body = geometry.body();
    pageSize_ = QSizeF(std::max(1.0, body.width() * kDocumentDpi / geometry.resX),
                       std::max(1.0, body.height() * kDocumentDpi / geometry.resY));
    doc_->setPageSize(pageSize_);
  }

  int pageCount() const { return doc_->isEmpty() ? 0 : doc_->pageCount(); }

  // Draws page `index` (0-based) with the painter at the paper's top-left corner.
  void drawPage(QPainter& painter, int index) const {
    painter.save();
    painter.translate(geometry_.margins.left(), geometry_.margins.top());
    painter.scale(geometry_.resX / kDocumentDpi, geometry_.resY / kDocumentDpi);
    const QRectF view(0, index * pageSize_.height(), pageSize_.width(), pageSize_.height());
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc_->documentLayout()->draw(&painter, context);
    painter.restore();
  }

 private:
  PageGeometry geometry_;
  QImage device_{1, 1, QImage::Format_RGB32};
  std::unique_ptr<QTextDocument> doc_;
  QSizeF pageSize_;
};

// Detaches the help window from a caller that is being destroyed. Created as a child of
// the caller before the help window, so it goes first when the caller's children go.
class Sentinel : public QObject {
 public:
  Sentinel(QObject* caller, TFormHelp* help) : QObject(caller), help_(help) {}
  ~Sentinel() override {
    if (help_ && help_->attachedTo() == parent()) help_->callerDestroyed();
  }

 private:
  QPointer<TFormHelp> help_;
};

}  // namespace

TFormHelp::TFormHelp(QWidget* parent) : QDialog(parent), home_(parent) {
  setObjectName(QStringLiteral("FormHelp"));
  setWindowTitle(QStringLiteral("Verdalis Help"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  setModal(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  auto* bar = new QMenuBar(this);
  QMenu* file = bar->addMenu(QStringLiteral("File"));
  saveAs1_ = file->addAction(QStringLiteral("Save As..."));
  print1_ = file->addAction(QStringLiteral("Print..."));
  printerSettings1_ = file->addAction(QStringLiteral("Printer Settings"));
  file->addSeparator();
  exit1_ = file->addAction(QStringLiteral("Exit"));
  connect(saveAs1_, &QAction::triggered, this, [this] { guarded(this, [this] { SaveAs1Click(); }); });
  connect(print1_, &QAction::triggered, this, [this] { guarded(this, [this] { Print1Click(); }); });
  connect(printerSettings1_, &QAction::triggered, this, [this] { guarded(this, [this] { PrinterSettings1Click(); }); });
  connect(exit1_, &QAction::triggered, this, [this] { Exit1Click(); });
  layout->setMenuBar(bar);

  richEdit_ = new QTextEdit(this);
  richEdit_->setObjectName(QStringLiteral("JvRichEdit1"));
  richEdit_->setAcceptRichText(true);
  // A topic is read, selected and copied, never changed: no keystroke, paste or drop
  // goes into it.
  richEdit_->setReadOnly(true);
  richEdit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  richEdit_->document()->setDocumentMargin(5);
  layout->addWidget(richEdit_, 1);

  auto* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(true);
  // The path takes the bar's room and asks for none, so the window can stand narrowed
  // beside a procedure window.
  panelPath_ = new QLabel(status);
  panelPath_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  panelPath_->setTextFormat(Qt::PlainText);
  panelPages_ = new QLabel(status);
  panelPages_->setFixedWidth(50);
  panelPages_->setTextFormat(Qt::PlainText);
  status->addWidget(panelPath_, 1);
  status->addWidget(panelPages_);
  layout->addWidget(status);

  resize(784, 544 + bar->sizeHint().height() + status->sizeHint().height());
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

TFormHelp::~TFormHelp() {
  if (g_formHelp == this) g_formHelp = nullptr;
}

void TFormHelp::SetHelpTopic(const QString& topic) {
  helpFolder_ = GetHelpFolder();
  helpFilePath_ = helpFolder_ + topic + QStringLiteral(".rtf");
  helpFileName_ = topic + QStringLiteral(".rtf");
}

QString TFormHelp::statusPath() const { return panelPath_->text(); }
QString TFormHelp::statusPages() const { return panelPages_->text(); }
Qt::Alignment TFormHelp::statusPathAlignment() const { return panelPath_->alignment() & Qt::AlignHorizontal_Mask; }

void TFormHelp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  guarded(this, [this] { FormShow(); });
}

void TFormHelp::FormShow() {
  richEdit_->clear();
  if (!QFileInfo(helpFilePath_).isFile()) {
    vp::showMessage(this, QStringLiteral("Cannot find file: \r\n\r\n") + QDir::toNativeSeparators(helpFilePath_) +
                              QStringLiteral("\r\n\r\n") + QStringLiteral("Please locate ") + helpFileName_,
                    ApplicationTitle());
    vp::FileRequest request;
    request.caption = QStringLiteral("Locate ") + helpFileName_;
    request.initialFolder = helpFolder_;
    const auto located = vp::askOpenFile(this, request);
    helpFilePath_ = located ? *located : QString();
  }
  if (helpFilePath_.isEmpty()) {
    vp::showMessage(this, QStringLiteral("Help file not found."), ApplicationTitle());
    return;
  }
  QFile file(helpFilePath_);
  if (!file.open(QIODevice::ReadOnly))
    throw Failure(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(helpFilePath_), file.errorString()));
  if (file.size() > kMaxTopicBytes)
    throw Failure(QStringLiteral("%1 is too large to be a help topic").arg(QDir::toNativeSeparators(helpFilePath_)));
  const QByteArray data = file.read(kMaxTopicBytes);
  loadRtf(*richEdit_->document(), data);
  richEdit_->moveCursor(QTextCursor::Start);

  layoutPages(CurrentPrinter());
  panelPath_->setText(QDir::toNativeSeparators(helpFilePath_));
  panelPath_->setAlignment((helpFilePath_.size() > 120 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  panelPages_->setText(QString::asprintf("%d pages", pageCount_));
}

int TFormHelp::layoutPages(QPrinter& printer) {
  const PagedDocument pages(*richEdit_->document(), geometryOf(printer));
  pageCount_ = pages.pageCount();
  return pageCount_;
}

int TFormHelp::showModal(QWidget* caller) {
  detach();
  if (caller && caller != parentWidget()) {
    // Stay in front of the caller for as long as the modal showing lasts.
    setParent(caller, windowFlags() | Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose, false);
  }
  const int result = execModal(this);
  if (isVisible()) hide();
  if (parentWidget() != home_.data()) setParent(home_.data(), windowFlags() | Qt::Window);
  return result;
}

void TFormHelp::showBeside(QWidget* caller) {
  if (caller_ != caller) {
    detach();
    if (caller) {
      sentinel_ = new Sentinel(caller, this);
      caller_ = caller;
      setParent(caller, windowFlags() | Qt::Window);
      caller->installEventFilter(this);
    }
  }
  // Beside the caller where the screen has room, so the help hides none of its inputs.
  const QScreen* screen = caller && !isVisible() ? caller->screen() : nullptr;
  const QSize natural = frameGeometry().size();
  const auto standBeside = [this, caller, screen, natural] {
    const QSize frame = frameGeometry().size() - size();  // the title bar and borders
    const QSize smallest = (minimumSizeHint() + frame).expandedTo(QSize(kNarrowest, 0));
    const QRect place = helpPlacement(caller->frameGeometry(), controlsArea(caller), natural, smallest,
                                      screen->availableGeometry());
    resize(place.size() - frame);
    move(place.topLeft());
  };
  if (isVisible()) {
    // Already open beside the caller: load the topic named now.
    guarded(this, [this] { FormShow(); });
    raise();
    activateWindow();
    return;
  }
  if (screen) standBeside();
  show();
  if (screen) standBeside();  // the frame is known once shown
}

void TFormHelp::detach() {
  if (caller_) caller_->removeEventFilter(this);
  if (sentinel_) {
    QObject* s = sentinel_.data();
    sentinel_ = nullptr;
    s->setParent(nullptr);
    s->deleteLater();
  }
  const bool attached = !caller_.isNull() || (parentWidget() != home_.data());
  caller_ = nullptr;
  if (attached) {
    hide();
    setParent(home_.data(), windowFlags() | Qt::Window);
  }
}

void TFormHelp::callerDestroyed() {
  // The sentinel is being destroyed with the caller: it must not be deleted again.
  sentinel_ = nullptr;
  detach();
}

bool TFormHelp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == caller_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) detach();
  return QDialog::eventFilter(watched, event);
}

void TFormHelp::Exit1Click() { close(); }

void TFormHelp::PrinterSettings1Click() { vp::dialogs().printerSetup(this, CurrentPrinter()); }

void TFormHelp::Print1Click() {
  QPrinter& printer = CurrentPrinter();
  vp::PrintRequest request;
  request.allowPageRange = pageCount_ >= 1;
  request.minPage = 1;
  request.maxPage = std::max(1, pageCount_);
  if (!vp::dialogs().print(this, printer, request)) return;
  layoutPages(printer);
  int from = 1, to = pageCount_;
  if (request.pageRangeChosen) {
    from = std::max(1, request.fromPage);
    to = std::min(pageCount_, request.toPage > 0 ? request.toPage : pageCount_);
  }
  printPages(printer, from, to, std::max(1, request.copies), request.collate);
}

void TFormHelp::printPages(QPrinter& printer, int from, int to, int copies, bool collate) {
  const PagedDocument pages(*richEdit_->document(), geometryOf(printer));
  if (from > to || pages.pageCount() == 0) return;
  to = std::min(to, pages.pageCount());
  const bool fullPage = printer.fullPage();
  printer.setFullPage(true);
  // A printer that makes copies itself gets one set of pages.
  int setCount = copies, repeatEach = 1;
  if (printer.supportsMultipleCopies()) {
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    setCount = 1;
  } else if (!collate) {
    setCount = 1;
    repeatEach = copies;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    printer.setFullPage(fullPage);
    throw Failure(QStringLiteral("The printer could not start printing"));
  }
  bool first = true;
  for (int set = 0; set < setCount; ++set) {
    for (int page = from; page <= to; ++page) {
      for (int r = 0; r < repeatEach; ++r) {
        if (!first) printer.newPage();
        first = false;
        pages.drawPage(painter, page - 1);
      }
    }
  }
  painter.end();
  printer.setFullPage(fullPage);
}

void TFormHelp::SaveAs1Click() {
  QString folder = GetDefaultFolder();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  vp::FileRequest request;
  request.caption = QStringLiteral("Save As");
  request.initialFolder = folder;
  request.fileName = folder + helpFileName_;
  request.confirmOverwrite = true;
  const auto chosen = vp::askSaveFile(this, request);
  if (!chosen) return;
  const bool ontoItself = *chosen == helpFilePath_ || sameFile(*chosen, helpFilePath_);
  if (!ontoItself) {
    QFile source(helpFilePath_);
    if (!source.open(QIODevice::ReadOnly))
      throw Failure(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(helpFilePath_), source.errorString()));
    const QByteArray data = source.readAll();
    if (source.error() != QFileDevice::NoError)
      throw Failure(QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(helpFilePath_), source.errorString()));
    const QString failed = writeWholeFile(*chosen, data);
    if (!failed.isEmpty())
      throw Failure(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(*chosen), failed));
  }
  SetDefaultFolder(folderOf(*chosen));
}

TFormHelp* createFormHelp(QWidget* mainWindow) {
  if (!g_formHelp) g_formHelp = new TFormHelp(mainWindow);
  return g_formHelp;
}

TFormHelp* FormHelp() { return createFormHelp(nullptr); }

QRect helpPlacement(const QRect& caller, const QRect& controls, const QSize& help, const QSize& smallest,
                    const QRect& screen) {
  const int height = std::min(help.height(), screen.height());
  // The top at the caller's, moved up as far as the screen's bottom asks.
  const int top = std::clamp(caller.top(), screen.top(), screen.bottom() + 1 - height);
  const int widest = std::min(help.width(), screen.width());
  const int narrowest = std::min(smallest.width(), widest);
  // Right of `edge` (the last column it must not cover), as close to the caller as it
  // goes; left of `edge` (the first column it must not cover) the same.
  const auto rightOf = [&](int edge, int width) {
    return QRect(QPoint(std::max(edge + 1, std::min(caller.right() + 1, screen.right() + 1 - width)), top),
                 QSize(width, height));
  };
  const auto leftOf = [&](int edge, int width) {
    return QRect(QPoint(std::min(edge - width, std::max(caller.left() - width, screen.left())), top),
                 QSize(width, height));
  };
  // Beside the caller with its whole width.
  if (screen.right() - caller.right() >= widest) return rightOf(caller.right(), widest);
  if (caller.left() - screen.left() >= widest) return leftOf(caller.left(), widest);
  // Beside the controls, on the side with more room, narrowed to that room.
  const int right = screen.right() - controls.right(), left = controls.left() - screen.left();
  if (std::max(right, left) >= narrowest)
    return right >= left ? rightOf(controls.right(), std::min(right, widest)) : leftOf(controls.left(), std::min(left, widest));
  // No room beside the controls: at its smallest over the window's right part.
  return {QPoint(screen.right() + 1 - narrowest, top), QSize(narrowest, height)};
}

QRect controlsArea(const QWidget* window) {
  QRect area;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != window) continue;  // not the help window beside it
    if (w->metaObject() == &QWidget::staticMetaObject) continue;  // a bare container
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->text().isEmpty() && label->pixmap().isNull())
      continue;
    const QList<QWidget*> inside = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (std::any_of(inside.begin(), inside.end(), [](const QWidget* c) { return c->isVisible() && !c->isWindow(); }))
      continue;  // its controls count, not itself
    area |= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }
  return area.isEmpty() ? window->frameGeometry() : area & window->frameGeometry();
}

void ShowHelp(QWidget* caller, const QString& topic, HelpShowing showing) {
  TFormHelp* help = FormHelp();
  help->SetHelpTopic(topic);
  if (showing == HelpShowing::Modal)
    help->showModal(caller);
  else
    help->showBeside(caller);
}

}  // namespace vs
