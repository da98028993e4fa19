/*
 * Finds faces in JPEG frames on a thread of its own and answers with JSON whose positions are
 * fractions of the frame. detectFaces() puts the newest frame in a single slot under a mutex and
 * queues work() unless it is already scheduled. work() empties that slot until nothing waits, so
 * frames arriving during a detection replace one another instead of piling up. The detector uses a
 * neural network where one is built in and loads, and otherwise Haar cascades, where a pair of
 * eyes gives the tilt.
 */
#include "platform/camera/desktop_face_finder.h"

#include "engine/resources.h"
#ifdef ZELVORY_HAS_OPENCV_DNN
#include "platform/camera/desktop_face_network.h"
#endif

#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace {
const QStringList CASCADE_FOLDERS = {"/usr/share/opencv4/haarcascades", "/usr/share/opencv/haarcascades",
                                     "/usr/local/share/opencv4/haarcascades"};

// The first readable copy wins, in the order of the folders; an empty string means that none was
// found.
QString find_cascade(const QString& name) {
  for (const QString& folder : CASCADE_FOLDERS) {
    const QString path = folder + "/" + name;
    if (QFileInfo(path).isReadable()) return path;
  }
  return {};
}

constexpr double SCALE_STEP = 1.1;
constexpr int FACE_NEIGHBOURS = 5;
constexpr int MIN_FACE = 36;  // pixels of the 320 x 240 frame
constexpr int EYE_NEIGHBOURS = 4;
constexpr double MAX_ROLL = 0.6;  // radians; a wider angle is a wrong pair of eyes
constexpr double NETWORK_BOX_GROWTH = 1.06, NETWORK_BOX_DROP = -0.08;
constexpr double ROLL_FROM = 24, ROLL_FULL = 48;  // network box widths in pixels: no roll, all of it
}  // namespace

struct DesktopFaceFinder::Detector::Cascades {
  cv::CascadeClassifier face;
  cv::CascadeClassifier eye;
  // Without the eye cascade faces are still found, with a roll of 0.
  bool eyes = false;
#ifdef ZELVORY_HAS_OPENCV_DNN
  std::unique_ptr<DesktopFaceNetwork> network;
#endif
};

DesktopFaceFinder::Detector::Detector(Kind kind) : cascades(std::make_unique<Cascades>()) {
#ifdef ZELVORY_HAS_OPENCV_DNN
  if (kind == Kind::Best) {
    cascades->network = std::make_unique<DesktopFaceNetwork>();
    // The cascades stay unloaded when the network works. When it does not, the pointer is reset
    // because uses_network() tests only whether it is set.
    if (cascades->network->loaded()) return;
    cascades->network.reset();
  }
#else
  Q_UNUSED(kind);
#endif
  const QString face = cascade_path();
  if (!face.isEmpty()) cascades->face.load(face.toStdString());
  const QString eye = eye_cascade_path();
  if (!eye.isEmpty()) cascades->eyes = cascades->eye.load(eye.toStdString());
}

// Defined here because the unique_ptr needs the complete Cascades type to destroy it.
DesktopFaceFinder::Detector::~Detector() = default;

bool DesktopFaceFinder::Detector::loaded() const { return uses_network() || !cascades->face.empty(); }

bool DesktopFaceFinder::Detector::uses_network() const {
#ifdef ZELVORY_HAS_OPENCV_DNN
  return cascades->network != nullptr;
#else
  return false;
#endif
}

// A frame that cannot be decoded, or a detector with nothing loaded, gives an empty list of faces
// rather than an error.
QString DesktopFaceFinder::Detector::detect(const QByteArray& jpeg, bool mirrored) {
  QJsonArray faces;
  QImage grey = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_Grayscale8);
  if (!grey.isNull() && loaded()) {
    // The matrix borrows the pixels of `grey`, which must outlive it. The line length is passed
    // along because QImage pads its rows.
    const cv::Mat view(grey.height(), grey.width(), CV_8UC1, grey.bits(), size_t(grey.bytesPerLine()));
    const double w = view.cols, h = view.rows;
    auto add = [&](double cx, double cy, double width, double height, double roll) {
      if (mirrored) {
        // In a frame 320 wide, a centre at 80 moves to 240, and the tilt changes sign with it.
        cx = w - cx;
        roll = -roll;
      }
      // Width and height are divided by different sides: a box of 80 x 80 in a 320 x 240 frame
      // becomes 0.25 x 0.333.
      faces.append(QJsonObject{
          {"x", cx / w}, {"y", cy / h}, {"width", width / w}, {"height", height / h}, {"roll", roll}});
    };
#ifdef ZELVORY_HAS_OPENCV_DNN
    if (cascades->network) {
      for (const DesktopFaceNetwork::Face& face : cascades->network->detect(view)) {
        // The network's box holds eyes, nose and mouth; the masks are made for the
        // cascade's, a little larger and lower (brows to chin).
        const double size = face.width * NETWORK_BOX_GROWTH;
        // The eyes of a small face are too few pixels apart to tell its tilt well.
        const double sure_of_roll = std::clamp((face.width - ROLL_FROM) / (ROLL_FULL - ROLL_FROM), 0.0, 1.0);
        add(face.x + face.width / 2, face.y + face.height / 2 + face.height * NETWORK_BOX_DROP, size, size,
            face.roll * sure_of_roll);
      }
      return QString::fromUtf8(QJsonDocument(QJsonObject{{"faces", faces}}).toJson(QJsonDocument::Compact));
    }
#endif
    cv::Mat picture;
    // Evens out the contrast into a separate matrix, which the face and eye searches share.
    cv::equalizeHist(view, picture);
    std::vector<cv::Rect> found;
    cascades->face.detectMultiScale(picture, found, SCALE_STEP, FACE_NEIGHBOURS, 0,
                                    cv::Size(MIN_FACE, MIN_FACE));
    // Largest first, so the biggest face leads the list.
    std::sort(found.begin(), found.end(),
              [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
    for (const cv::Rect& box : found) {
      double roll = 0.0;
      if (cascades->eyes) {
        // Eyes sit in the upper half of the face box.
        const cv::Rect upper(box.x, box.y, box.width, box.height / 2);
        std::vector<cv::Rect> eyes;
        // The smallest eye looked for is an eighth of the face width, 10 pixels for a face of 80.
        // The results are relative to `upper`, which does not matter for an angle.
        cascades->eye.detectMultiScale(picture(upper), eyes, SCALE_STEP, EYE_NEIGHBOURS, 0,
                                       cv::Size(box.width / 8, box.width / 8));
        std::sort(eyes.begin(), eyes.end(),
                  [](const cv::Rect& a, const cv::Rect& b) { return a.area() > b.area(); });
        if (eyes.size() >= 2) {
          cv::Point2d a(eyes[0].x + eyes[0].width / 2.0, eyes[0].y + eyes[0].height / 2.0);
          cv::Point2d b(eyes[1].x + eyes[1].width / 2.0, eyes[1].y + eyes[1].height / 2.0);
          // Ordered left to right; otherwise a level pair could give an angle near pi and be
          // refused.
          if (a.x > b.x) std::swap(a, b);
          // Centres at (20, 30) and (60, 34) give atan2(4, 40), about 0.1 radians; positive means
          // that the right one in the picture is lower.
          const double angle = std::atan2(b.y - a.y, b.x - a.x);
          // In a box 100 wide the eyes must be more than 20 pixels apart, which drops two hits on
          // the same eye.
          if (b.x - a.x > box.width * 0.2 && std::abs(angle) < MAX_ROLL) roll = angle;
        }
      }
      add(box.x + box.width / 2.0, box.y + box.height / 2.0, box.width, box.height, roll);
    }
  }
  return QString::fromUtf8(QJsonDocument(QJsonObject{{"faces", faces}}).toJson(QJsonDocument::Compact));
}

QString DesktopFaceFinder::cascade_path() { return find_cascade("haarcascade_frontalface_default.xml"); }

bool DesktopFaceFinder::available() {
#ifdef ZELVORY_HAS_OPENCV_DNN
  // Only the model's presence is checked; whether it loads shows when a Detector is made.
  if (Resources::exists(DesktopFaceNetwork::MODEL)) return true;
#endif
  return !cascade_path().isEmpty();
}

QString DesktopFaceFinder::eye_cascade_path() { return find_cascade("haarcascade_eye.xml"); }

DesktopFaceFinder::DesktopFaceFinder(QObject* parent) : MagicCameraBridge(parent) {
  // A plain object that lives in the thread, so calls queued to it run there.
  worker = new QObject;
  worker->moveToThread(&thread);
  connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
  // Queued: the answer is handled on the main loop, never on the finder's thread.
  connect(this, &DesktopFaceFinder::found, this, &MagicCameraBridge::faces_detected, Qt::QueuedConnection);
  thread.setObjectName("FaceFinder");
  thread.start(QThread::LowPriority);
}

DesktopFaceFinder::~DesktopFaceFinder() {
  {
    // With the slot empty, work() ends after the frame in hand, and the wait below lasts no longer
    // than that. The thread must end before the members it uses are destroyed.
    QMutexLocker hold(&lock);
    pending.clear();
  }
  thread.quit();
  thread.wait();
}

void DesktopFaceFinder::detectFaces(const QByteArray& jpeg, bool mirrored) {
  // An empty array in the slot means that nothing is waiting, so an empty frame must not be
  // stored.
  if (jpeg.isEmpty()) return;
  bool start = false;
  {
    QMutexLocker hold(&lock);
    pending = jpeg;
    pending_mirrored = mirrored;
    start = !scheduled;
    scheduled = true;
  }
  if (start)
    QMetaObject::invokeMethod(
        worker, [this] { work(); }, Qt::QueuedConnection);
}

void DesktopFaceFinder::work() {
  // One detector per thread, loaded on first use there.
  static thread_local Detector detector;
  for (;;) {
    QByteArray frame;
    bool mirrored = false;
    {
      QMutexLocker hold(&lock);
      if (pending.isEmpty()) {
        // Cleared under the same lock as the check for a waiting frame; a frame stored just
        // afterwards sees the flag down and queues a new call, so it is not left behind.
        scheduled = false;
        return;
      }
      // Takes the frame without copying and marks the slot empty. The lock is released before
      // detection, so detectFaces() does not wait for it.
      frame.swap(pending);
      mirrored = pending_mirrored;
    }
    emit found(detector.detect(frame, mirrored));
  }
}
