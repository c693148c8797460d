// Starts a program on the X server named by DISPLAY and reports, from outside
// the process, how long after its exec its first top-level window was mapped,
// first exposed and first drawn on; with --hold, also its resident memory
// that many seconds after the first frame. Then it ends the program.
//
//   first_frame [--hold SECONDS] [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//   prints: map_ms=… expose_ms=… paint_ms=… rss_kb=… hwm_kb=… raced=0|1
//
// Meant for a private X server without a window manager, so that top-level
// windows stay children of the root window. Everything that can be watched
// from the root is selected before the program starts: the creation, geometry
// and map of its windows (SubstructureNotify) and all drawing on the screen
// (a DAMAGE object on the root). Expose only goes to clients that selected it
// on the window itself, which is done as soon as the window's CreateNotify
// arrives; its map state is queried after that. A client may create and map
// its window in one batch of requests, before the selection reaches the
// server ("raced"): the window's Expose was then generated with its map, by
// the same request, and its MapNotify's arrival stands for it.
//
// The first frame is the first Expose after the MapNotify; "paint" is the
// first drawing inside the window after its map.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "process_memory.h"

namespace {

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Windows vanish while we look at them (Qt's short-lived helpers): ignore.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

struct Watched {
  Window window = 0;
  XRectangle area{};  // on the root
  bool raced = false;
  double mapMs = -1;
  double exposeMs = -1;
  double paintMs = -1;
};

struct Options {
  double holdSeconds = 0;
  double timeoutSeconds = 20;
  char** program = nullptr;
};

Options Parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--hold" && i + 1 < argc) {
      options.holdSeconds = std::atof(argv[++i]);
    } else if (arg == "--timeout" && i + 1 < argc) {
      options.timeoutSeconds = std::atof(argv[++i]);
    } else {
      break;
    }
  }
  if (i >= argc) {
    std::fprintf(stderr, "usage: first_frame [--hold SECONDS] [--timeout SECONDS] PROGRAM [ARGS...]\n");
    std::exit(2);
  }
  options.program = argv + i;
  return options;
}

class FirstFrameWatch {
 public:
  FirstFrameWatch(Display* display, int damageEventBase)
      : display_(display), root_(DefaultRootWindow(display)), damageEventBase_(damageEventBase) {}

  // Handles one event; returns the window whose first frame is complete, if any.
  const Watched* Handle(const XEvent& event) {
    const double now = NowMs();
    Watched* w = nullptr;
    if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
        !event.xcreatewindow.override_redirect) {
      const auto& created = event.xcreatewindow;
      Watch(created.window, {static_cast<short>(created.x), static_cast<short>(created.y),
                             static_cast<unsigned short>(created.width), static_cast<unsigned short>(created.height)});
    } else if (event.type == ConfigureNotify && (w = Find(event.xconfigure.window))) {
      const auto& configured = event.xconfigure;
      w->area = {static_cast<short>(configured.x), static_cast<short>(configured.y),
                 static_cast<unsigned short>(configured.width), static_cast<unsigned short>(configured.height)};
    } else if (event.type == MapNotify && (w = Find(event.xmap.window)) && w->mapMs < 0) {
      w->mapMs = now;
      if (w->raced) w->exposeMs = now;
    } else if (event.type == Expose && (w = Find(event.xexpose.window)) && w->mapMs >= 0 && w->exposeMs < 0) {
      w->exposeMs = now;
    } else if (event.type == damageEventBase_ + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      for (Watched& candidate : watched_) {
        if (candidate.mapMs >= 0 && candidate.paintMs < 0 && Overlap(candidate.area, damage.area))
          candidate.paintMs = now;
      }
    }
    for (const Watched& candidate : watched_)
      if (candidate.exposeMs >= 0 && candidate.paintMs >= 0) return &candidate;
    return nullptr;
  }

  void Describe() const {
    for (const Watched& w : watched_)
      std::fprintf(stderr, "  window 0x%lx: map %.1f expose %.1f paint %.1f raced %d\n", w.window, w.mapMs,
                   w.exposeMs, w.paintMs, static_cast<int>(w.raced));
  }

 private:
  static bool Overlap(const XRectangle& a, const XRectangle& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }

  Watched* Find(Window window) {
    for (Watched& w : watched_)
      if (w.window == window) return &w;
    return nullptr;
  }

  void Watch(Window window, XRectangle area) {
    XSelectInput(display_, window, ExposureMask);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) return;  // gone already
    if (attributes.c_class == InputOnly) return;
    Watched w;
    w.window = window;
    w.area = area;
    // Its MapNotify, from the root, is still to be read.
    w.raced = attributes.map_state != IsUnmapped;
    watched_.push_back(w);
  }

  Display* display_;
  Window root_;
  int damageEventBase_;
  std::vector<Watched> watched_;
};

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);

  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "first_frame: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXErrors);
  int damageEventBase = 0;
  int damageErrorBase = 0;
  if (!XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
    std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XSync(display, False);

  // The child writes the time just before its exec here.
  auto* execMs = static_cast<double*>(
      mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  if (execMs == MAP_FAILED) return 1;
  *execMs = -1;

  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    close(ConnectionNumber(display));
    *execMs = NowMs();
    execvp(options.program[0], options.program);
    std::fprintf(stderr, "first_frame: cannot run %s: %s\n", options.program[0], std::strerror(errno));
    _exit(127);
  }

  FirstFrameWatch watch(display, damageEventBase);
  const Watched* frame = nullptr;
  const double deadline = NowMs() + options.timeoutSeconds * 1e3;
  std::string failure;
  while (!frame && failure.empty()) {
    while (!frame && XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      frame = watch.Handle(event);
    }
    if (frame) break;
    // Sleeps until the server sends something; the cap is only there to
    // notice a program that died or never shows a window.
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 100);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) failure = "the program ended before its first frame";
    if (NowMs() > deadline) failure = "no first frame in time";
  }

  long rssKb = -1;
  long hwmKb = -1;
  if (frame && options.holdSeconds > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(options.holdSeconds));
    rssKb = StatusKilobytes(std::to_string(child), "VmRSS");
    hwmKb = StatusKilobytes(std::to_string(child), "VmHWM");
  }
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);

  if (!failure.empty()) {
    std::fprintf(stderr, "first_frame: %s: %s\n", options.program[0], failure.c_str());
    watch.Describe();
    return 1;
  }
  std::printf("map_ms=%.2f expose_ms=%.2f paint_ms=%.2f rss_kb=%ld hwm_kb=%ld raced=%d\n",
              frame->mapMs - *execMs, frame->exposeMs - *execMs, frame->paintMs - *execMs, rssKb, hwmKb,
              static_cast<int>(frame->raced));
  return 0;
}
