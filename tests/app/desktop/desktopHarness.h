#pragma once
// Running the snowbound program on a virtual X server: child processes with their resource
// use, an Xvfb server, and the pixels on its screen. Shared by the desktop tests and the
// desktop benchmarks.
//
// Include this header last: it brings in Xlib, whose macros (None, Bool, Status, ...) would
// clash with names in headers included after it.
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#if __has_include(<X11/Xlib.h>) && __has_include(<X11/Xutil.h>)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define SNOWBOUND_HAVE_XLIB_HEADERS 1
#endif

extern char** environ;

namespace sb::desktopHarness {

inline bool haveProgram(const std::string& name) {
  return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// What a shell command prints. The command is ours, never built from outside input.
inline std::string runText(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// A child process, ended with SIGKILL if it is still running when the object goes.
class Child {
 public:
  // Starts argv with the environment plus `env` ("NAME=value"); its output goes to logFile.
  // keepFd stays open in the child.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logFile,
        int keepFd = -1) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
      std::string s = *e;
      bool replaced = false;
      for (const auto& mine : env)
        if (s.substr(0, s.find('=') + 1) == mine.substr(0, mine.find('=') + 1)) replaced = true;
      if (!replaced) envStrings.push_back(s);
    }
    for (const auto& mine : env) envStrings.push_back(mine);
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const auto& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    started_ = std::chrono::steady_clock::now();
    pid_ = ::fork();
    if (pid_ == 0) {
      int log = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (log >= 0) {
        ::dup2(log, 1);
        ::dup2(log, 2);
      }
      int devNull = ::open("/dev/null", O_RDONLY);
      if (devNull >= 0) ::dup2(devNull, 0);
      for (int fd = 3; fd < 1024; ++fd)
        if (fd != keepFd) ::close(fd);
      ::execve(args[0], args.data(), envp.data());
      ::_exit(127);
    }
  }
  ~Child() {
    if (running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  // When fork() returned in the parent.
  std::chrono::steady_clock::time_point started() const { return started_; }
  bool running() {
    if (pid_ <= 0 || exited_) return false;
    int status = 0;
    rusage usage{};
    if (::wait4(pid_, &status, WNOHANG, &usage) == pid_) {
      exited_ = true;
      status_ = status;
      usage_ = usage;
      return false;
    }
    return true;
  }
  // The wait status once it ended within `ms`; nullopt if it is still running.
  std::optional<int> waitFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (running()) {
      if (std::chrono::steady_clock::now() > end) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exited_ ? std::optional<int>(status_) : std::nullopt;
  }
  // Its resource use over its whole life, once it has ended.
  const std::optional<rusage>& usage() const { return usage_; }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
  std::optional<rusage> usage_;
  std::chrono::steady_clock::time_point started_;
};

// Processor time a running process has used so far, all its threads together, in
// nanoseconds; -1 when /proc cannot tell.
inline long long cpuNanoseconds(pid_t pid) {
  std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  DIR* dir = ::opendir(tasks.c_str());
  if (!dir) return -1;
  long long total = 0;
  bool any = false;
  while (dirent* e = ::readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    // schedstat's first field is the time on the processor in nanoseconds.
    std::ifstream f(tasks + "/" + e->d_name + "/schedstat");
    long long ns = 0;
    if (f >> ns) {
      total += ns;
      any = true;
    }
  }
  ::closedir(dir);
  return any ? total : -1;
}

// Resident memory of a running process now and at its peak, in kB (VmRSS, VmHWM).
inline std::pair<long, long> residentKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  long rss = -1, peak = -1;
  for (std::string line; std::getline(f, line);) {
    if (line.rfind("VmRSS:", 0) == 0) rss = std::atol(line.c_str() + 6);
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atol(line.c_str() + 6);
  }
  return {rss, peak};
}

// An Xvfb server on the first free display number, which it reports once it accepts clients.
// Its empty screen is black.
class VirtualDisplay {
 public:
  VirtualDisplay(int w, int h, const std::string& logFile) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    std::string xvfb = runText("command -v Xvfb");
    while (!xvfb.empty() && std::isspace(static_cast<unsigned char>(xvfb.back()))) xvfb.pop_back();
    server_ = std::make_unique<Child>(
        std::vector<std::string>{xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                 std::to_string(w) + "x" + std::to_string(h) + "x24", "-nolisten", "tcp", "-br"},
        std::vector<std::string>{}, logFile, fds[1]);
    ::close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (::poll(&p, 1, 10000) > 0) {
      char c;
      if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
      number += c;
    }
    ::close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (server_ && server_->running()) {
      ::kill(server_->pid(), SIGTERM);
      server_->waitFor(3000);
    }
  }
  // Empty when the server did not start.
  const std::string& name() const { return name_; }

 private:
  std::unique_ptr<Child> server_;
  std::string name_;
};

// Reads pixels off an X server through libX11 loaded at run time (the programs that use this
// do not link X11). One connection for the object's life.
class ScreenReader {
 public:
  explicit ScreenReader(const std::string& display) {
#ifdef SNOWBOUND_HAVE_XLIB_HEADERS
    x11_ = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11_) {
      why_ = "libX11 cannot be loaded";
      return;
    }
    auto open = reinterpret_cast<Display* (*)(const char*)>(::dlsym(x11_, "XOpenDisplay"));
    getImage_ = reinterpret_cast<GetImage>(::dlsym(x11_, "XGetImage"));
    close_ = reinterpret_cast<int (*)(Display*)>(::dlsym(x11_, "XCloseDisplay"));
    if (!open || !getImage_ || !close_) {
      why_ = "libX11 lacks the functions needed";
      return;
    }
    display_ = open(display.c_str());
    if (!display_) why_ = "cannot connect to " + display;
#else
    (void)display;
    why_ = "no X11 headers at build time";
#endif
  }
  ~ScreenReader() {
#ifdef SNOWBOUND_HAVE_XLIB_HEADERS
    if (display_) close_(display_);
    if (x11_) ::dlclose(x11_);
#endif
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  // Why nothing can be read; empty when reading works.
  const std::string& why() const { return why_; }

  // A w x h area's pixels as 0xRRGGBB from the window's (0 for the screen's) top left.
  // Empty, with why() telling, when they cannot be read.
  std::vector<std::uint32_t> pixels(unsigned long window, int w, int h) {
    std::vector<std::uint32_t> out;
#ifdef SNOWBOUND_HAVE_XLIB_HEADERS
    if (!display_) return out;
    Drawable target = window ? window : DefaultRootWindow(display_);
    XImage* img = getImage_(display_, target, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!img) {
      why_ = "XGetImage failed";
      return out;
    }
    if (img->red_mask == 0xff0000 && img->green_mask == 0xff00 && img->blue_mask == 0xff) {
      out.resize(static_cast<size_t>(w) * h);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out[static_cast<size_t>(y) * w + x] = XGetPixel(img, x, y) & 0xffffff;
    } else {
      why_ = "the X server's pixel layout is not 8-bit RGB";
    }
    XDestroyImage(img);
#else
    (void)window, (void)w, (void)h;
#endif
    return out;
  }

 private:
#ifdef SNOWBOUND_HAVE_XLIB_HEADERS
  using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  void* x11_ = nullptr;
  Display* display_ = nullptr;
  GetImage getImage_ = nullptr;
  int (*close_)(Display*) = nullptr;
#endif
  std::string why_;
};

// One reading of a window's pixels (see ScreenReader).
inline std::vector<std::uint32_t> windowPixels(const std::string& display, unsigned long window, int w, int h,
                                               std::string& why) {
  ScreenReader reader(display);
  auto out = reader.pixels(window, w, h);
  why = reader.why();
  return out;
}

}  // namespace sb::desktopHarness
