#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

struct CameraFace;

// The masks of the toolbar, in its order ("none" first, with no picture), and where a mask
// sits on a face.
struct CameraMask {
  QString id;
  QString picture;   // under assets/magic_camera/masks/, empty for "none"
  const char* name;  // Russian; shown and said as shown_name()
  QString shown_name() const;
};

// The box of a mask at a face: centred on the face, moved down by `move` times the face
// height (up when negative), turned by the face's roll about its own centre.
struct MaskBox {
  QRectF rect;
  double roll = 0.0;
};

class MagicCameraMasks {
 public:
  static inline const QString FOLDER = QStringLiteral("assets/magic_camera/masks/");
  static const QList<CameraMask>& all();
  // The mask's picture path (packaged), empty for "none" and unknown ids.
  static QString picture(const QString& id);
  // Box width and height as multiples of the face width, and the vertical move.
  struct Shape {
    double width;
    double height;
    double move;
  };
  static Shape shape(const QString& id);
  static MaskBox box(const QString& id, const CameraFace& face, const QSizeF& area);
};

// The effects of the toolbar, in its order.
struct CameraEffectChoice {
  QString id;
  const char* name;  // Russian; shown and said as shown_name()
  QString shown_name() const;
};

class MagicCameraEffects {
 public:
  static const QList<CameraEffectChoice>& all();
};
