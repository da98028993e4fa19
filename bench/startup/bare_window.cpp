// The baseline: a plain Qt window that prints the same first-frame line as the app.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {
// Paints one plain coloured window and prints the milliseconds from just before QApplication is
// built to the first paint. main owns the timer and lends it to the window by reference, so the
// timer must outlive the window.
class Window : public QWidget {
 public:
  explicit Window(QElapsedTimer& since) : since(since) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor("#f3efd8"));
    if (!drawn) {
      drawn = true;
      std::printf("[FIRST_FRAME] msec=%lld\n", static_cast<long long>(since.elapsed()));
      // Into a pipe, stdout is block-buffered, so without the flush a waiting reader would see
      // nothing while the event loop runs.
      std::fflush(stdout);
    }
  }

 private:
  QElapsedTimer& since;
  bool drawn = false;
};
}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      std::puts(
          "bare_window: a plain 1280x720 Qt window that prints [FIRST_FRAME] msec=N like the app;\n"
          "bench_startup runs it as the baseline of the app's start.");
      return 0;
    }
  QElapsedTimer since;
  since.start();
  QApplication application(argc, argv);
  Window window(since);
  window.resize(1280, 720);
  window.show();
  return application.exec();
}
