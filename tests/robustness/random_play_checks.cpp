// The random play's checks after every event: what the window shows, its
// boxes, controls, vertices, size and the board's pixels on screen, against
// what the model says.
#include <QCheckBox>
#include <QImage>
#include <QProgressBar>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "board_on_screen.h"
#include "board_view.h"
#include "chrono_timer.h"
#include "paint_box.h"
#include "random_play_driver.h"

namespace random_play {

namespace {

const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kYellow = qRgb(255, 255, 0);

bool IsYellow(QRgb pixel) { return (pixel | 0xFF000000u) == kYellow; }

// Within a pixel and a half of a side of the triangle.
bool NearSide(const vertiso::TTriplet& t, int x, int y) {
  for (int i = 1; i <= 3; ++i) {
    const double ax = t[i].X, ay = t[i].Y, bx = t[i % 3 + 1].X, by = t[i % 3 + 1].Y;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double u = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    const double px = ax + u * dx - x, py = ay + u * dy - y;
    if (px * px + py * py <= 2.25) return true;
  }
  return false;
}

bool NearVertexOrLabel(const vertiso::TTriplet& t, int x, int y) {
  for (int i = 1; i <= 3; ++i) {
    const int dx = x - t[i].X, dy = y - t[i].Y;
    if (std::abs(dx) <= 2 && std::abs(dy) <= 2) return true;     // plus mark
    if (dx >= 2 && dx <= 16 && dy >= -4 && dy <= 14) return true;  // the letter
  }
  return false;
}

// On the diamond around vertex MARKED (1, 2, 3; 0 for none), held without
// a pointer on it: its sides join the points kHeldMarkRadius pixels left,
// above, right and below the vertex.
bool OnHeldMark(const vertiso::TTriplet& t, int marked, int x, int y) {
  if (marked == 0) return false;
  const int dx = std::abs(x - t[marked].X), dy = std::abs(y - t[marked].Y);
  return dx <= vertiso::kHeldMarkRadius && dy <= vertiso::kHeldMarkRadius &&
         std::abs(dx + dy - vertiso::kHeldMarkRadius) <= 1;
}

// Pixels neither navy nor yellow, and yellow ones away from the triangle:
// the first of each.
std::string StrayPixels(const QImage& image, const vertiso::TTriplet& t, int marked) {
  std::ostringstream why;
  int strays = 0, foreign = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = line[x] | 0xFF000000u;
      if (c == kNavy) continue;
      if (c != kYellow) {
        if (foreign++ == 0) why << "pixel (" << x << ", " << y << ") is neither yellow nor navy; ";
        continue;
      }
      if (!NearSide(t, x, y) && !NearVertexOrLabel(t, x, y) && !OnHeldMark(t, marked, x, y) && strays++ == 0)
        why << "yellow at (" << x << ", " << y << ") away from the triangle; ";
    }
  }
  return why.str();
}

bool YellowNear(const QImage& image, double x, double y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int px = int(std::lround(x)) + dx, py = int(std::lround(y)) + dy;
      if (image.rect().contains(px, py) && IsYellow(image.pixel(px, py))) return true;
    }
  return false;
}

// Each vertex's mark and each side, sampled at a quarter, a half and three
// quarters of its length.
std::string MissingTriangle(const QImage& image, const vertiso::TTriplet& t) {
  std::ostringstream why;
  for (int i = 1; i <= 3; ++i) {
    const int x = t[i].X, y = t[i].Y;
    for (const QPoint d : {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
      if (!IsYellow(image.pixel(x + d.x(), y + d.y()))) {
        why << "the mark of vertex " << i << " is not yellow at (" << x + d.x() << ", " << y + d.y() << "); ";
        break;
      }
    const int j = i % 3 + 1;
    for (const double f : {0.25, 0.5, 0.75})
      if (!YellowNear(image, x + f * (t[j].X - x), y + f * (t[j].Y - y))) {
        why << "side " << i << j << " is not drawn; ";
        break;
      }
  }
  return why.str();
}

}  // namespace

std::string WindowDriver::Check() {
  std::ostringstream why;
  why << Oddities() << BoxesAgainstModel() << SaidAgainstModel();
  if (model_->closed) {
    if (form_->isVisible()) why << "the window stayed open; ";
    return why.str();
  }
  if (!form_->isVisible()) why << "the window closed; ";
  why << ControlsAgainstModel() << VerticesAgainstModel() << Sizes() << CheckPixels();
  return why.str();
}

// What went wrong on the way: a deal, the window's answer to an event, a box.
std::string WindowDriver::Oddities() {
  std::ostringstream why;
  if (!dealFailure_.empty()) why << dealFailure_ << "; ";
  dealFailure_.clear();
  if (!oddity_.empty()) why << oddity_ << "; ";
  oddity_.clear();
  for (const QString& trouble : answerer_->troubles) why << trouble.toStdString() << "; ";
  answerer_->troubles.clear();
  return why.str();
}

std::string WindowDriver::BoxesAgainstModel() {
  std::ostringstream why;
  const std::vector<vmodel::Shown> opened = Opened();
  if (opened != model_->shown) {
    why << "boxes shown:";
    for (const auto& s : opened) why << " [" << s.text << "]";
    why << " but the model expected:";
    for (const auto& s : model_->shown) why << " [" << s.text << "]";
    why << "; ";
  }
  answerer_->seen.clear();
  model_->shown.clear();
  return why.str();
}

// What the window told a screen reader since the last check.
std::string WindowDriver::SaidAgainstModel() {
  std::vector<std::string> said;
  for (const QString& s : heard_->Said()) said.push_back(s.toStdString());
  std::ostringstream why;
  if (said != model_->said) {
    why << "told a screen reader:";
    for (const auto& s : said) why << " [" << s << "]";
    why << " but the model expected:";
    for (const auto& s : model_->said) why << " [" << s << "]";
    why << "; ";
  }
  model_->said.clear();
  return why.str();
}

// The timer, the count and the results.
std::string WindowDriver::ControlsAgainstModel() const {
  std::ostringstream why;
  const vmodel::ExerciseModel& m = *model_;
  const auto* gauge = form_->findChild<QProgressBar*>(QStringLiteral("BiGaugeTemps"));
  const auto flag = [&](const char* name) {
    return form_->findChild<QCheckBox*>(QString::fromLatin1(name))->isChecked();
  };
  const bool timerOn = form_->TimerChrono()->IsOn();
  const int count = gauge->value();
  if (timerOn != m.timerOn)
    why << "timer " << (timerOn ? "on" : "off") << ", model says " << (m.timerOn ? "on" : "off") << "; ";
  if (count != m.count) why << "count " << count << ", model says " << m.count << "; ";
  if (count < 0 || count > 60 || gauge->minimum() != 0 || gauge->maximum() != 60) why << "count out of 0 … 60; ";
  const bool iso = flag("CheckIso"), equi = flag("CheckEqui"), rect = flag("CheckRect");
  if (iso != m.iso || equi != m.equi || rect != m.rect)
    why << "results iso/equi/rect " << iso << equi << rect << ", model says " << m.iso << m.equi << m.rect << "; ";
  return why.str();
}

// The vertex held, and where each vertex is, with its name.
std::string WindowDriver::VerticesAgainstModel() const {
  std::ostringstream why;
  const vmodel::ExerciseModel& m = *model_;
  const auto& board = form_->Board();
  if (board.DragIndex != m.held) why << "vertex held " << board.DragIndex << ", model says " << m.held << "; ";
  if (form_->MarkedVertex() != m.Marked())
    why << "vertex marked " << form_->MarkedVertex() << ", model says " << m.Marked() << "; ";
  if (releaseReachedBoard_ && board.DragIndex != 0) why << "a vertex is still held after a release; ";
  if (pointer_.Buttons() == Qt::NoButton && followed_ < 0 && !keyHold_ && board.DragIndex != 0)
    why << "a vertex is held with no button, finger or key holding it; ";
  if (board.TraceColor != vertiso::clYellow) why << "the trace colour is not yellow at rest; ";
  static const char* kNames[] = {"A", "B", "C"};
  for (int i = 1; i <= 3; ++i) {
    const auto& p = board.Triplet[i];
    const auto& v = m.vertices[std::size_t(i - 1)];
    if (p.X != v.x || p.Y != v.y)
      why << kNames[i - 1] << " at (" << p.X << ", " << p.Y << "), model says (" << v.x << ", " << v.y << "); ";
    if (!m.InDragArea(p.X, p.Y)) why << kNames[i - 1] << " outside the drag area; ";
    if (p.Name != kNames[i - 1]) why << "vertex " << i << " is named \"" << p.Name << "\"; ";
  }
  return why.str();
}

// The window and its board keep their fixed sizes, whatever is asked of them.
std::string WindowDriver::Sizes() const {
  std::ostringstream why;
  if (form_->size() != fixedSize_ || fixedSize_ != QSize(587, 335))
    why << "window size " << form_->width() << " x " << form_->height() << "; ";
  if (board_->size() != QSize(359, 260)) why << "board size changed; ";
  return why.str();
}

// The board at rest shows on screen the triangle in yellow on navy, and
// nothing else: just what painting it afresh from the triangle shows.
std::string WindowDriver::CheckPixels() {
  auto* board = qobject_cast<PaintBox*>(board_);
  const QImage image = OnScreen(*board).pixels;  // one device pixel per board pixel at this scale
  if (image.size() != QSize(359, 260)) return "the board on screen has the wrong size; ";
  const auto& t = form_->Board().Triplet;
  std::string checked = StrayPixels(image, t, model_->Marked()) + MissingTriangle(image, t);
  if (!checked.empty()) checked = "on screen: " + checked;
  return checked + StalePixels(*board).toStdString();
}

}  // namespace random_play
