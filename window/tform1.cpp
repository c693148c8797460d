#include "tform1.h"

#include <QCloseEvent>
#include <QPainter>

#include "chrono_timer.h"
#include "chronometer.h"
#include "colours.h"
#include "fonts.h"
#include "help_file_path.h"
#include "help_viewer.h"
#include "message_boxes.h"
#include "triangle_judge.h"
#include "ui_tform1.h"
#include "window_controls.h"

namespace {

const QString kQuitQuestion = QStringLiteral("   L'exercice n'est pas terminé,   \r   veux-tu vraiment quitter ?");

vertiso::RandomSource MakeRandom(std::optional<std::uint32_t> seed) {
  return seed ? vertiso::RandomSource(*seed) : vertiso::RandomSource::SeededFromClock();
}

}  // namespace

TForm1::TForm1(QWidget* parent, std::optional<std::uint32_t> seed)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TForm1>()),
      timerChrono_(new ChronoTimer(vertiso::kTickMilliseconds, this)),
      random_(MakeRandom(seed)) {
  setObjectName(QStringLiteral("Form1"));
  timerChrono_->setObjectName(QStringLiteral("TimerChrono"));
  timerChrono_->SetOn(true);  // as a freshly loaded timer is; the first deal stops it
  UseMetricCompatibleFonts();
  ui_->setupUi(this);
  ApplyFontPixelHeights(this);
  ShowResultsUndimmed();
  controls_ = std::make_unique<WindowControls>(WindowControls::Parts{
      timerChrono_, ui_->BiGaugeTemps, ui_->CheckIso, ui_->CheckEqui, ui_->CheckRect, this});
  ConnectEvents();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::ConnectEvents() {
  connect(ui_->SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
  connect(ui_->SpeedButton2, &QToolButton::clicked, this, &TForm1::SpeedButton2Click);
  connect(ui_->SpeedButton3, &QToolButton::clicked, this, &TForm1::SpeedButton3Click);
  connect(ui_->TableauBleu, &PaintBox::Paint, this, &TForm1::DrawTriplet);
  connect(ui_->TableauBleu, &PaintBox::MouseDown, this, &TForm1::TableauBleuMouseDown);
  connect(ui_->TableauBleu, &PaintBox::MouseMove, this, &TForm1::TableauBleuMouseMove);
  connect(ui_->TableauBleu, &PaintBox::MouseUp, this, &TForm1::TableauBleuMouseUp);
  connect(timerChrono_, &ChronoTimer::Tick, this, &TForm1::TimerChronoTimer);
}

// The results group is disabled so that the pupil cannot tick the boxes, but
// the ticks are the pupil's reward: they must read as clearly as the rest.
void TForm1::ShowResultsUndimmed() {
  QPalette palette = ui_->GroupBox1->palette();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const auto colourRole = static_cast<QPalette::ColorRole>(role);
    palette.setColor(QPalette::Disabled, colourRole, palette.color(QPalette::Active, colourRole));
  }
  ui_->GroupBox1->setPalette(palette);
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
bool TForm1::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) board_.Release();
  return QWidget::event(event);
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
  if (!vertiso::PauseCount(*controls_)) return;
  if (AskYesNo(this, kQuitQuestion)) return;
  CanClose = false;
  vertiso::ResumeCount(*controls_);
}

void TForm1::SpeedButton1Click() { close(); }

void TForm1::SpeedButton2Click() {
  if (!vertiso::MayDealNewExercise(*controls_)) return;
  EraseAndRedraw([this] { NewTriplet(); });
}

void TForm1::SpeedButton3Click() {
  if (!help_) help_ = new HelpViewer(this);
  help_->ShowContents(QString::fromUtf8(kHelpFilePath));
}

void TForm1::NewTriplet() { vertiso::NewTriplet(board_, CurrentBoardSize(), random_, *controls_); }

vertiso::BoardSize TForm1::CurrentBoardSize() const {
  return {ui_->TableauBleu->width(), ui_->TableauBleu->height()};
}

// The one way the triangle changes on screen: drawn over in the board's own
// colour, changed, drawn again in yellow, and shown before returning.
template <typename Change>
void TForm1::EraseAndRedraw(Change change) {
  board_.TraceColor = ToTColor(ui_->TableauBleu->palette().color(QPalette::Window));
  DrawTriplet();
  board_.TraceColor = vertiso::clYellow;
  change();
  DrawTriplet();
  ui_->TableauBleu->Show();
}

void TForm1::DrawTriplet() {
  QPainter painter(&ui_->TableauBleu->Canvas());
  QFont font = ui_->TableauBleu->font();
  // Letters are erased by drawing them again in the board's colour, which
  // only works pixel for pixel when their edges are not blended.
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(QPen(ToQColor(board_.TraceColor), 1));
  const int ascent = painter.fontMetrics().ascent();

  const auto& triplet = board_.Triplet;
  QPoint pen(triplet[3].X, triplet[3].Y);
  for (int i = 1; i <= 3; ++i) {
    const QPoint vertex(triplet[i].X, triplet[i].Y);
    painter.drawLine(pen, vertex);  // sides CA, AB, BC
    painter.drawText(vertex + QPoint(3, -3 + ascent), QString::fromStdString(triplet[i].Name));
    painter.drawLine(vertex - QPoint(2, 0), vertex + QPoint(2, 0));  // a plus mark 5 pixels across
    painter.drawLine(vertex - QPoint(0, 2), vertex + QPoint(0, 2));
    pen = vertex;
  }
}

void TForm1::TableauBleuMouseDown(int X, int Y) {
  vertiso::ApplyStartRule(*controls_);
  board_.Grab(X, Y);
}

void TForm1::TableauBleuMouseMove(int X, int Y) {
  if (!board_.CanMove(X, Y, CurrentBoardSize())) return;
  EraseAndRedraw([&] { board_.Move(X, Y, CurrentBoardSize()); });
}

void TForm1::TableauBleuMouseUp() {
  board_.Release();
  if (!timerChrono_->IsOn()) return;
  vertiso::JudgeTriplet(board_.Triplet, *controls_);
}

void TForm1::TimerChronoTimer() { vertiso::TimerTick(*controls_); }
