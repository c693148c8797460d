#include "tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "accessible_roles.h"
#include "chrono_timer.h"
#include "fonts.h"
#include "help_file_path.h"
#include "help_viewer.h"
#include "message_boxes.h"
#include "result_boxes.h"
#include "settings_reading.h"
#include "text_lines.h"
#include "time_texts.h"
#include "ui_tform1.h"
#include "window_board.h"
#include "window_controls.h"

namespace {

// Where the window's frame first stands on the screen (its top left corner).
// Asked for before the window is first shown, so that the window manager
// places it there rather than where it likes; the pupil may move it after.
constexpr QPoint kFramePosition(23, 54);

vertiso::BoardKey BoardKeyOf(int key) {
  switch (key) {
    case Qt::Key_A: return vertiso::BoardKey::A;
    case Qt::Key_B: return vertiso::BoardKey::B;
    case Qt::Key_C: return vertiso::BoardKey::C;
    case Qt::Key_T: return vertiso::BoardKey::T;
    case Qt::Key_Left: return vertiso::BoardKey::Left;
    case Qt::Key_Right: return vertiso::BoardKey::Right;
    case Qt::Key_Up: return vertiso::BoardKey::Up;
    case Qt::Key_Down: return vertiso::BoardKey::Down;
    case Qt::Key_Space: return vertiso::BoardKey::Space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vertiso::BoardKey::Enter;
    default: return vertiso::BoardKey::Other;
  }
}

vertiso::RandomSource MakeRandom(std::optional<std::uint32_t> seed, const vertiso::TeacherSettings& settings) {
  return seed ? vertiso::RandomSource(*seed) : vertiso::DealFor(settings);
}

}  // namespace

TForm1::TForm1(QWidget* parent, std::optional<std::uint32_t> seed, vertiso::TeacherSettings settings)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      timerChrono_(new ChronoTimer(this)),
      seed_(seed),
      settings_(settings) {
  setObjectName(QStringLiteral("Form1"));
  timerChrono_->setObjectName(QStringLiteral("TimerChrono"));
  timerChrono_->SetOn(true);  // as a freshly loaded timer is; the first deal stops it
  InstallAccessibleRoles();
  BuildControls();
  move(kFramePosition);
  ApplyDesignedFonts(this);
  MakeResultsReadOnly(ui_->GroupBox1);
  ShowTimeGiven();
  controls_ = std::make_unique<WindowControls>(WindowControls::Parts{
      timerChrono_, ui_->BiGaugeTemps, ui_->CheckIso, ui_->CheckEqui, ui_->CheckRect, this});
  board_ = std::make_unique<WindowBoard>(ui_->TableauBleu);
  session_ = std::make_unique<vertiso::ExerciseSession>(*controls_, *board_, settings_);
  ConnectEvents();
  FormCreate();
}

TForm1::~TForm1() = default;

// A QPlainTextEdit lays its empty document out as soon as it is built, in the
// application's font rather than its own: the platform's font would be loaded
// for nothing, a few milliseconds of the start-up. While the controls are
// built, the application's font follows the window's (see event()); the
// platform's then comes back, unseen by the controls, whose fonts are all the
// window's or their own.
void TForm1::BuildControls() {
  const QFont platformFont = QApplication::font();
  buildingControls_ = true;
  ui_->setupUi(this);
  buildingControls_ = false;
  QApplication::setFont(platformFont);
}

// The time the teacher gave, wherever the window says or counts it; with
// none given, the layout's own texts stand, untouched.
void TForm1::ShowTimeGiven() {
  setWindowTitle(QString::fromStdString(vertiso::time_texts::Caption(settings_)));
  const vertiso::TimeLimit limit = settings_.time;
  if (limit == vertiso::TimeLimit()) return;
  ui_->Enonce->setPlainText(TextLines(vertiso::time_texts::InstructionLines(limit)));
  setAccessibleDescription(QString::fromStdString(vertiso::time_texts::ExerciseDescription(limit)));
  ui_->BiGaugeTemps->setAccessibleDescription(QString::fromStdString(vertiso::time_texts::TimeBarDescription(limit)));
  ui_->BiGaugeTemps->setMaximum(limit.FullCount());
  // Without a limit there is nothing to fill: the count goes on, unseen,
  // and the time taken is told when asked and on success.
  ui_->BiGaugeTemps->setVisible(limit.Limited());
}

void TForm1::ConnectEvents() {
  connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(ui_->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(ui_->TableauBleu, &PaintBox::Paint, this, &TForm1::DrawTriplet);
  connect(ui_->TableauBleu, &PaintBox::MouseDown, this, &TForm1::TableauBleuMouseDown);
  connect(ui_->TableauBleu, &PaintBox::MouseMove, this, &TForm1::TableauBleuMouseMove);
  connect(ui_->TableauBleu, &PaintBox::MouseUp, this, &TForm1::TableauBleuMouseUp);
  connect(ui_->TableauBleu, &PaintBox::FingerDown, this, &TForm1::TableauBleuTouchDown);
  connect(ui_->TableauBleu, &PaintBox::FingerMove, this, &TForm1::TableauBleuMouseMove);
  connect(ui_->TableauBleu, &PaintBox::FingerUp, this, &TForm1::TableauBleuMouseUp);
  connect(ui_->TableauBleu, &PaintBox::FingerCancel, this, &TForm1::TableauBleuTouchCancel);
  connect(ui_->TableauBleu, &PaintBox::KeyDown, this, &TForm1::TableauBleuKeyDown);
  connect(ui_->TableauBleu, &PaintBox::FocusChanged, ui_->PanelTableau, &BevelPanel::setFocusMarked);
  connect(timerChrono_, &ChronoTimer::Tick, this, &TForm1::TimerChronoTimer);
}

void TForm1::FormCreate() {
  session_->Start(MakeRandom(seed_, settings_));
  FixedWidth = width();
  FixedHeight = height();
  // Tell the window manager too, so that it offers no resizing at all.
  setFixedSize(FixedWidth, FixedHeight);
}

void TForm1::FormResize() {
  if (FixedWidth <= 0 || size() == QSize(FixedWidth, FixedHeight)) return;
  resize(FixedWidth, FixedHeight);
}

// A modal box takes the mouse from the board, and the session lets go of
// the vertex held. A finger or a pen on the board is taken away likewise,
// though Qt would hand the rest of its stroke to the board once the box is
// closed.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) ui_->TableauBleu->DropFinger();
  // The window's font, as soon as the layout gives it, before the controls
  // that take it are built: the instructions would be laid out twice, the
  // second time in the designed font, and another font loaded for nothing.
  if (event->type() == QEvent::DynamicPropertyChange) {
    ApplyDesignedFont(this);
    if (buildingControls_) QApplication::setFont(font());
  }
  return QWidget::event(event);
}

// Once a box has taken the mouse mid-drag, Qt still gives the board a press
// made before every button is up, but never the moves or the release that
// follow it: the vertex that press grabbed would stay held, and jump to the
// pointer at the next drag. The window itself sees every release, taken by a
// widget or not, before the widget does: once the last button is up and the
// release has gone where Qt sends it, a release the board never got lets go.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
    QTimer::singleShot(0, this, [this, seen = boardReleases_] {
      if (boardReleases_ == seen) session_->CancelPointer();
    });
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system's window exists from the first show; installing again
  // (on a later show) keeps a single filter.
  windowHandle()->installEventFilter(this);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool CanClose = true;
  FormCloseQuery(CanClose);
  event->setAccepted(CanClose);
}

void TForm1::FormCloseQuery(bool& CanClose) {
  session_->CloseQuery([&CanClose](bool closes) { CanClose = closes; });
}

void TForm1::SpeedButton1Click() { close(); }

void TForm1::SpeedButton2Click() { session_->Encore(); }

void TForm1::SpeedButton3Click() { HelpViewer::Open(this, QString::fromUtf8(kHelpFilePath), settings_.time); }

void TForm1::DrawTriplet() { session_->Paint(); }

void TForm1::TableauBleuMouseDown(int X, int Y) { session_->Press(X, Y, vertiso::PointerKind::Mouse); }

void TForm1::TableauBleuTouchDown(int X, int Y) { session_->Press(X, Y, vertiso::PointerKind::Finger); }

void TForm1::TableauBleuTouchCancel() { session_->CancelPointer(); }

void TForm1::TableauBleuKeyDown(int Key, Qt::KeyboardModifiers Shift, bool Repeated) {
  session_->KeyDown({BoardKeyOf(Key), Shift.testFlag(Qt::ShiftModifier),
                     (Shift & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0, Repeated});
}

void TForm1::TableauBleuMouseMove(int X, int Y) { session_->Move(X, Y); }

void TForm1::TableauBleuMouseUp() {
  ++boardReleases_;
  session_->Release();
}

void TForm1::TimerChronoTimer() { session_->TimerFired(); }
