/*
 * Reads a file as a list of pictures or, failing that, hands it to a media player, and delivers
 * either through the frame path of CameraSource. Pictures are decoded up front in load() and
 * picked by advance() from an accumulated clock; a video delivers from the player's sink signal
 * and ignores advance(). start() does nothing until open() has accepted the device, and stop()
 * withdraws that acceptance.
 */
#include "platform/camera/camera_file_source.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cmath>

CameraFileSource::CameraFileSource(const QString& file, QObject* parent) : CameraSource(parent), path(file) {
  load();
}

CameraFileSource::~CameraFileSource() { stop(); }

void CameraFileSource::load() {
  // An empty file is no picture and no video.
  if (!QFileInfo(path).isReadable() || QFileInfo(path).size() == 0) return;
  QImageReader reader(path);
  if (reader.canRead()) {
    while (reader.canRead()) {
      const QImage picture = reader.read();
      if (picture.isNull()) break;
      pictures << picture.convertToFormat(QImage::Format_RGB32);
      const int delay = reader.nextImageDelay();
      // The reader gives milliseconds; a delay of 0 or less becomes one frame interval, so the
      // total in advance() stays above zero.
      delays << (delay > 0 ? delay / 1000.0 : FRAME_INTERVAL);
      if (!reader.supportsAnimation()) break;
    }
    readable = !pictures.isEmpty();
    return;
  }
  // Anything Qt cannot read as a picture is tried as a video.
  video = true;
  // The video is not opened yet, so an undecodable file still offers a camera and fails only after
  // start().
  readable = true;
}

QList<CameraDevice> CameraFileSource::devices() const {
  if (!readable) return {};
  CameraDevice device;
  device.id = QStringLiteral("file");
  device.description = QFileInfo(path).fileName();
  device.front = false;
  // A video's real size is unknown before it plays, so a nominal one is offered.
  const QSize size = pictures.isEmpty() ? QSize(VIDEO_WIDTH, VIDEO_HEIGHT) : pictures.first().size();
  device.formats << CameraFormat{QStringLiteral("RGBA_8888"), size.width(), size.height()};
  return {device};
}

bool CameraFileSource::open(const CameraDevice& device, const CameraFormat& format) {
  Q_UNUSED(format);
  opened = readable && device.id == "file";
  return opened;
}

void CameraFileSource::start() {
  if (!opened || running) return;
  running = true;
  rearm_failure();
  clock = 0.0;
  // Starting with a full interval makes the first advance() deliver at once.
  since_frame = FRAME_INTERVAL;
  shown = -1;
  if (!video) return;
  sink = new QVideoSink(this);
  player = new QMediaPlayer(this);
  player->setVideoSink(sink);
  player->setLoops(QMediaPlayer::Infinite);
  connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
    if (!running) return;
    const QImage picture = frame.toImage();
    if (!picture.isNull()) deliver(picture.convertToFormat(QImage::Format_RGB32));
  });
  // A file the player cannot read or decode ends the start at once.
  connect(player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
    if (running) report_failure(QStringLiteral("the video %1 cannot be played: %2").arg(path, text));
  });
  connect(player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus media) {
    if (running && media == QMediaPlayer::InvalidMedia)
      report_failure(QStringLiteral("the video %1 cannot be played").arg(path));
  });
  player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  player->play();
}

void CameraFileSource::stop() {
  running = false;
  opened = false;
  if (player) {
    // Whatever the old player still says belongs to no run.
    player->disconnect(this);
    player->stop();
    // stop() may be called from a failed() handler while the player is still emitting, so deletion
    // waits for the event loop.
    player->deleteLater();
  }
  if (sink) {
    sink->disconnect(this);
    sink->deleteLater();
  }
}

void CameraFileSource::advance(double dt) {
  if (!running || video || pictures.isEmpty()) return;
  clock += dt;
  since_frame += dt;
  if (since_frame < FRAME_INTERVAL) return;
  // Only the remainder is kept, so a long pause yields one picture and not a burst.
  since_frame = std::fmod(since_frame, FRAME_INTERVAL);
  double total = 0;
  for (double d : delays) total += d;
  // With delays of 0.1 and 0.2 s and a clock of 0.45 s, the position is 0.15 s; taking off the
  // first 0.1 s lands on the second picture.
  double at = total > 0 ? std::fmod(clock, total) : 0;
  int index = 0;
  while (index + 1 < pictures.size() && at >= delays[index]) at -= delays[index++];
  shown = index;
  deliver(pictures[index]);
}
