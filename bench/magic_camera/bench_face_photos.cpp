// The desktop face finder on real photographs: how many faces it finds (recall) and how many
// faces it finds where there are none (false faces), for the cascades and for the face
// network, with the time per frame. Each photo is tried as the camera would send it (grey,
// squeezed to 320 x 240, JPEG of quality 58), and also shrunk so its face is about 40 pixels
// wide on another photo, and tilted by 15 and 30 degrees either way.
//
// Usage: bench_face_photos LIST [MARKED_FOLDER]
// LIST has one photo a line: its path, then for each face in it "x y width" (the face's centre
// and width as fractions of the photo); a photo without faces counts every find as false.
// With MARKED_FOLDER, each tried frame is saved there with the finds drawn, to look at.
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "platform/camera/desktop_face_finder.h"

namespace {
constexpr QSize FRAME(320, 240);

struct Face {
  QPointF centre;  // in pixels of the photo
  double width;
};
struct Photo {
  QString path;
  QImage picture;
  QList<Face> faces;
};
struct Trial {
  QString name;
  QImage frame;         // 320 x 240
  QList<QRectF> truth;  // the faces, in pixels of the frame
};

// The photo turned by `degrees` about its first face (or its middle), squeezed to the frame.
Trial tilted(const Photo& photo, double degrees) {
  const QPointF pivot = photo.faces.isEmpty()
                            ? QPointF(photo.picture.width() / 2.0, photo.picture.height() / 2.0)
                            : photo.faces.first().centre;
  QImage turned(photo.picture.size(), QImage::Format_RGB32);
  turned.fill(QColor(128, 128, 128));
  QPainter painter(&turned);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  QTransform turn;
  turn.translate(pivot.x(), pivot.y());
  turn.rotate(degrees);
  turn.translate(-pivot.x(), -pivot.y());
  painter.setTransform(turn);
  painter.drawImage(0, 0, photo.picture);
  painter.end();
  Trial trial{degrees == 0 ? QString("upright") : QString("tilted %1").arg(degrees), {}, {}};
  trial.frame = turned.scaled(FRAME, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double sx = double(FRAME.width()) / photo.picture.width(),
               sy = double(FRAME.height()) / photo.picture.height();
  for (const Face& face : photo.faces) {
    const QPointF at = turn.map(face.centre);
    const double w = face.width * sx, h = face.width * sy * 1.25;
    trial.truth << QRectF(at.x() * sx - w / 2, at.y() * sy - h / 2, w, h);
  }
  return trial;
}

// The photo shrunk so its first face is `face_pixels` wide in the frame, on `ground`.
Trial small(const Photo& photo, const QImage& ground, double face_pixels) {
  Trial trial{QString("face %1 px").arg(face_pixels),
              ground.scaled(FRAME, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32),
              {}};
  const double sx = double(FRAME.width()) / photo.picture.width(),
               sy = double(FRAME.height()) / photo.picture.height();
  const double shrink = face_pixels / (photo.faces.first().width * sx);
  const QSizeF size(FRAME.width() * shrink, FRAME.height() * shrink);
  const QPointF corner(FRAME.width() * 0.62 - size.width() / 2, FRAME.height() * 0.55 - size.height() / 2);
  QPainter painter(&trial.frame);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(corner, size), photo.picture);
  for (const Face& face : photo.faces) {
    const double w = face.width * sx * shrink, h = face.width * sy * shrink * 1.25;
    const QPointF at = corner + QPointF(face.centre.x() * sx * shrink, face.centre.y() * sy * shrink);
    trial.truth << QRectF(at.x() - w / 2, at.y() - h / 2, w, h);
  }
  return trial;
}

QByteArray jpeg(const QImage& frame) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  frame.convertToFormat(QImage::Format_Grayscale8).save(&buffer, "JPEG", 58);
  return bytes;
}

struct Tally {
  int faces = 0, found = 0, false_faces = 0, frames = 0;
  double ms = 0, worst_ms = 0;
};
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_face_photos LIST [MARKED_FOLDER]\n");
    return 2;
  }
  const QString marked = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  QList<Photo> photos, grounds;
  QFile list(QString::fromLocal8Bit(argv[1]));
  if (!list.open(QIODevice::ReadOnly)) return 2;
  for (const QString& line : QString::fromUtf8(list.readAll()).split('\n')) {
    const QStringList parts = line.simplified().split(' ', Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first().startsWith('#')) continue;
    Photo photo{parts.first(), QImage(parts.first()).convertToFormat(QImage::Format_RGB32), {}};
    if (photo.picture.isNull()) {
      std::fprintf(stderr, "cannot read %s\n", qPrintable(photo.path));
      continue;
    }
    for (int i = 1; i + 2 < parts.size(); i += 3)
      photo.faces << Face{QPointF(parts[i].toDouble() * photo.picture.width(),
                                  parts[i + 1].toDouble() * photo.picture.height()),
                          parts[i + 2].toDouble() * photo.picture.width()};
    (photo.faces.isEmpty() ? grounds : photos) << photo;
  }
  QList<Trial> with_faces, without;
  for (const Photo& photo : photos) {
    const QString name = QFileInfo(photo.path).baseName();
    for (double degrees : {0.0, -15.0, 15.0, -30.0, 30.0}) {
      Trial trial = tilted(photo, degrees);
      trial.name = name + ", " + trial.name;
      with_faces << trial;
    }
    for (double pixels : {60.0, 40.0}) {
      // Only ever smaller than in the photo.
      if (photo.faces.first().width * FRAME.width() / photo.picture.width() <= pixels) continue;
      Trial trial = small(
          photo, grounds.isEmpty() ? photo.picture : grounds[with_faces.size() % grounds.size()].picture,
          pixels);
      trial.name = name + ", " + trial.name;
      with_faces << trial;
    }
  }
  for (const Photo& photo : grounds) {
    Trial trial = tilted(photo, 0);
    trial.name = QFileInfo(photo.path).baseName();
    without << trial;
  }

  for (const auto kind :
       {DesktopFaceFinder::Detector::Kind::Cascade, DesktopFaceFinder::Detector::Kind::Best}) {
    DesktopFaceFinder::Detector detector(kind);
    const char* label = detector.uses_network() ? "network" : "cascades";
    Tally upright, tilt15, tilt30, tiny, empty;
    for (const QList<Trial>* trials : {&with_faces, &without})
      for (const Trial& trial : *trials) {
        const QByteArray bytes = jpeg(trial.frame);
        QElapsedTimer clock;
        clock.start();
        const QString answer = detector.detect(bytes, false);
        const double ms = clock.nsecsElapsed() / 1e6;
        const QJsonArray found = QJsonDocument::fromJson(answer.toUtf8()).object().value("faces").toArray();
        Tally& tally = trials == &without          ? empty
                       : trial.name.contains("px") ? tiny
                       : trial.name.contains("30") ? tilt30
                       : trial.name.contains("15") ? tilt15
                                                   : upright;
        ++tally.frames;
        tally.ms += ms;
        tally.worst_ms = std::max(tally.worst_ms, ms);
        tally.faces += int(trial.truth.size());
        QList<bool> matched(trial.truth.size(), false);
        QImage drawn = trial.frame.convertToFormat(QImage::Format_RGB32);
        QPainter painter(&drawn);
        painter.setPen(QPen(Qt::green, 1));
        for (const QRectF& truth : trial.truth) painter.drawRect(truth);
        for (const QJsonValue& value : found) {
          const QJsonObject face = value.toObject();
          const QPointF centre(face.value("x").toDouble() * FRAME.width(),
                               face.value("y").toDouble() * FRAME.height());
          const double width = face.value("width").toDouble() * FRAME.width();
          bool hit = false;
          for (int i = 0; i < trial.truth.size() && !hit; ++i) {
            const QRectF& truth = trial.truth[i];
            if (!matched[i] && truth.contains(centre) && width > truth.width() * 0.5 &&
                width < truth.width() * 2.2)
              matched[i] = hit = true;
          }
          if (!hit) ++tally.false_faces;
          painter.setPen(QPen(hit ? Qt::blue : Qt::red, 2));
          painter.drawRect(QRectF(centre.x() - width / 2, centre.y() - width / 2, width, width));
        }
        painter.end();
        tally.found += int(std::count(matched.begin(), matched.end(), true));
        if (!marked.isEmpty())
          drawn.save(QString("%1/%2_%3.png")
                         .arg(marked, label, QString(trial.name).replace(' ', '_').replace(',', "")));
      }
    std::printf("%s\n", label);
    const auto row = [](const char* what, const Tally& t) {
      std::printf(
          "  %-18s frames %3d  faces %3d  found %3d (%5.1f %%)  false %3d  ms mean %5.1f worst %5.1f\n", what,
          t.frames, t.faces, t.found, t.faces ? 100.0 * t.found / t.faces : 0.0, t.false_faces,
          t.frames ? t.ms / t.frames : 0.0, t.worst_ms);
    };
    row("upright", upright);
    row("tilted 15", tilt15);
    row("tilted 30", tilt30);
    row("small faces", tiny);
    row("no faces", empty);
  }
  return 0;
}
