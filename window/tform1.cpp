#include "tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "accessible_roles.h"
#include "chrono_timer.h"
#include "chronometer.h"
#include "colours.h"
#include "fonts.h"
#include "help_file_path.h"
#include "help_viewer.h"
#include "message_boxes.h"
#include "result_boxes.h"
#include "screen_reader.h"
#include "spoken_texts.h"
#include "triangle_judge.h"
#include "ui_tform1.h"
#include "window_controls.h"

namespace {

// Where the window's frame first stands on the screen (its top left corner).
// Asked for before the window is first shown, so that the window manager
// places it there rather than where it likes; the pupil may move it after.
constexpr QPoint kFramePosition(23, 54);

const QString kQuitQuestion = QStringLiteral("   L'exercice n'est pas terminé,   \r   veux-tu vraiment quitter ?");

// The vertex a letter key names: 1, 2, 3 for A, B, C; 0 for any other key.
int VertexOfKey(int key) {
  switch (key) {
    case Qt::Key_A: return 1;
    case Qt::Key_B: return 2;
    case Qt::Key_C: return 3;
    default: return 0;
  }
}

// The step an arrow key moves the held vertex: one pixel, ten with Shift.
QPoint ArrowStep(int key, Qt::KeyboardModifiers modifiers) {
  const int length = modifiers & Qt::ShiftModifier ? 10 : 1;
  switch (key) {
    case Qt::Key_Left: return {-length, 0};
    case Qt::Key_Right: return {length, 0};
    case Qt::Key_Up: return {0, -length};
    case Qt::Key_Down: return {0, length};
    default: return {};
  }
}

vertiso::RandomSource MakeRandom(std::optional<std::uint32_t> seed) {
  return seed ? vertiso::RandomSource(*seed) : vertiso::RandomSource::SeededFromClock();
}

}  // namespace

TForm1::TForm1(QWidget* parent, std::optional<std::uint32_t> seed)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      timerChrono_(new ChronoTimer(this)),
      random_(MakeRandom(seed)) {
  setObjectName(QStringLiteral("Form1"));
  timerChrono_->setObjectName(QStringLiteral("TimerChrono"));
  timerChrono_->SetOn(true);  // as a freshly loaded timer is; the first deal stops it
  InstallAccessibleRoles();
  BuildControls();
  move(kFramePosition);
  ApplyDesignedFonts(this);
  MakeResultsReadOnly(ui_->GroupBox1);
  controls_ = std::make_unique<WindowControls>(WindowControls::Parts{
      timerChrono_, ui_->BiGaugeTemps, ui_->CheckIso, ui_->CheckEqui, ui_->CheckRect, this});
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
  NewTriplet();
  FixedWidth = width();
  FixedHeight = height();
  // Tell the window manager too, so that it offers no resizing at all.
  setFixedSize(FixedWidth, FixedHeight);
}

void TForm1::FormResize() {
  if (FixedWidth <= 0 || size() == QSize(FixedWidth, FixedHeight)) return;
  resize(FixedWidth, FixedHeight);
}

// A modal box takes the mouse from the board: Qt delivers neither the moves
// nor the release of a drag under way to the board any more, even once the
// box is closed. The vertex is let go now (without judging, since the pupil
// released nothing on the board), or it would stay held after the pupil let
// go and jump to the pointer on the next press anywhere on the board.
// A finger or a pen on the board is taken away likewise, though Qt would
// hand the rest of its stroke to the board once the box is closed.
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) {
    const bool held = board_.DragIndex != 0;
    board_.Release();
    ui_->TableauBleu->DropFinger();
    if (held) DescribeBoard();  // no longer "held"
  }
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
// widget or not: when the last button is up, nothing may be held any more.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
    board_.Release();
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
  timerChrono_->CatchUp(*controls_);  // the time before the question counts
  if (!vertiso::PauseCount(*controls_)) return;
  if (AskYesNo(this, kQuitQuestion)) return;
  CanClose = false;
  vertiso::ResumeCount(*controls_);
}

void TForm1::SpeedButton1Click() { close(); }

void TForm1::SpeedButton2Click() {
  if (!vertiso::MayDealNewExercise(*controls_)) return;
  EraseAndRedraw([this] { NewTriplet(); });
  Say(ui_->TableauBleu, NewTriangle(board_.Triplet));
}

void TForm1::SpeedButton3Click() { HelpViewer::Open(this, QString::fromUtf8(kHelpFilePath)); }

void TForm1::NewTriplet() {
  vertiso::NewTriplet(board_, CurrentBoardSize(), random_, *controls_);
  DescribeBoard();
}

vertiso::BoardSize TForm1::CurrentBoardSize() const {
  return {ui_->TableauBleu->width(), ui_->TableauBleu->height()};
}

// The one way the triangle changes on screen: drawn over in the board's own
// colour, changed, drawn again in yellow, and shown before returning. Only
// the part of the board that the two tracings covered is put on screen again.
template <typename Change>
void TForm1::EraseAndRedraw(Change change) {
  board_.TraceColor = ToTColor(ui_->TableauBleu->palette().color(QPalette::Window));
  QRect changed = TraceTriplet();
  board_.TraceColor = vertiso::clYellow;
  change();
  changed |= TraceTriplet();
  ui_->TableauBleu->Show(changed);
}

void TForm1::DescribeBoard() { Describe(ui_->TableauBleu, BoardKeysAndTriangle(board_.Triplet)); }

// Said as a vertex is taken, and its description while it is held, in place
// of the board's, which comes back once it is let go.
void TForm1::AnnounceHold() {
  if (board_.DragIndex < 1) return;
  const QString held = HeldVertex(board_.Triplet[board_.DragIndex]);
  Describe(ui_->TableauBleu, held);
  Say(ui_->TableauBleu, held);
}

void TForm1::DrawTriplet() { TraceTriplet(); }

// Draws the triangle in its trace colour; returns a rectangle holding every
// board pixel that the drawing may have touched.
QRect TForm1::TraceTriplet() {
  QPainter painter(&ui_->TableauBleu->Canvas());
  QFont font = ui_->TableauBleu->font();
  // Letters are erased by drawing them again in the board's colour, which
  // only works pixel for pixel when their edges are not blended.
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(QPen(ToQColor(board_.TraceColor), 1));
  const QFontMetrics metrics = painter.fontMetrics();
  const int ascent = metrics.ascent();
  // One board pixel wide, a line covers the pixels just below and right of
  // its ends. On a denser screen the pen is several device pixels wide and
  // centred on its ends instead, half a board pixel up and left of those
  // pixels: moved into their middle, it covers them exactly, beside the
  // letters as on an ordinary screen, where nothing moves.
  const qreal middle = painter.device()->devicePixelRatioF() > 1 ? 0.5 : 0.0;
  const auto line = [&](QPoint from, QPoint to) {
    painter.drawLine(QPointF(from) + QPointF(middle, middle), QPointF(to) + QPointF(middle, middle));
  };

  const auto& triplet = board_.Triplet;
  QRect traced;
  QPoint pen(triplet[3].X, triplet[3].Y);
  for (int i = 1; i <= 3; ++i) {
    const QPoint vertex(triplet[i].X, triplet[i].Y);
    const QString name = QString::fromStdString(triplet[i].Name);
    line(pen, vertex);  // sides CA, AB, BC
    painter.drawText(vertex + QPoint(3, -3 + ascent), name);
    line(vertex - QPoint(2, 0), vertex + QPoint(2, 0));  // a plus mark 5 pixels across
    line(vertex - QPoint(0, 2), vertex + QPoint(0, 2));
    pen = vertex;
    // The sides lie between the vertices; the letter within its line's height
    // and its characters' widest advance.
    traced |= QRect(vertex - QPoint(2, 2), QSize(5, 5));
    const int letterWidth = metrics.maxWidth() * static_cast<int>(name.size());
    traced |= QRect(vertex + QPoint(3, -3), QSize(letterWidth, metrics.height()));
  }
  return traced.adjusted(-2, -2, 2, 2);  // glyphs may overhang their advance by a pixel
}

void TForm1::TableauBleuMouseDown(int X, int Y) {
  vertiso::ApplyStartRule(*controls_);
  board_.Grab(X, Y);
  AnnounceHold();
}

void TForm1::TableauBleuTouchDown(int X, int Y) {
  vertiso::ApplyStartRule(*controls_);
  board_.Grab(X, Y, vertiso::PointerKind::Finger);
  AnnounceHold();
}

void TForm1::TableauBleuTouchCancel() {
  board_.Release();
  DescribeBoard();
}

void TForm1::TableauBleuKeyDown(int Key, Qt::KeyboardModifiers Shift, bool Repeated) {
  // Alt goes to the buttons' shortcuts; Control and Meta mean nothing here.
  if (Shift & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return;
  // Letting go and taking hold happen once per stroke, however long the key
  // is held down; only the arrows repeat.
  if (const int number = VertexOfKey(Key)) {
    if (!Repeated) HoldByKey(number);
  } else if (Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    if (!Repeated) TableauBleuMouseUp();
  } else if (Key == Qt::Key_T) {
    if (!Repeated) Say(ui_->TableauBleu, TimeLeft(controls_->Elapsed()));
  } else if (const QPoint step = ArrowStep(Key, Shift); !step.isNull()) {
    NudgeByKey(step.x(), step.y());
  }
}

// As a press on the vertex: the first one held is let go (and judged) before.
void TForm1::HoldByKey(int number) {
  if (board_.DragIndex == number) return;
  if (board_.DragIndex != 0) TableauBleuMouseUp();
  vertiso::ApplyStartRule(*controls_);
  board_.Hold(number);
  AnnounceHold();
}

void TForm1::NudgeByKey(int dx, int dy) {
  if (board_.DragIndex < 1) return;
  EraseAndRedraw([&] { board_.Nudge(dx, dy, CurrentBoardSize()); });
  // Said even when the edge stopped it: the pupil hears where it stays.
  Say(ui_->TableauBleu, MovedVertex(board_.Triplet[board_.DragIndex]));
}

void TForm1::TableauBleuMouseMove(int X, int Y) {
  if (!board_.CanMove(X, Y, CurrentBoardSize())) return;
  EraseAndRedraw([&] { board_.Move(X, Y, CurrentBoardSize()); });
}

void TForm1::TableauBleuMouseUp() {
  const bool held = board_.DragIndex != 0;
  board_.Release();
  // Told once the vertex is let go, not at every step of the drag.
  DescribeBoard();
  // A release may reach the window before a late timer does: the judge must
  // see the count as it stands, and time that ran out ends the exercise first.
  timerChrono_->CatchUp(*controls_);
  const int boxesBefore = controls_->MessagesShown();
  if (timerChrono_->IsOn()) vertiso::JudgeTriplet(board_.Triplet, *controls_);
  // A box says what the release earned; without one, the sides are told.
  if (held && controls_->MessagesShown() == boxesBefore) Say(ui_->TableauBleu, SidesStatement(board_.Triplet));
}

void TForm1::TimerChronoTimer() { timerChrono_->CatchUp(*controls_); }
