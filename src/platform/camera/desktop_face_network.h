#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace cv {
class Mat;
}

// A small face-detection network (BlazeFace, as ONNX) run by OpenCV's DNN module on the
// grey 320 x 240 detection frame. It finds small faces (about 30 pixels wide) and tilted
// ones that the cascades miss, and gives the eyes, so the roll comes with each face. The
// picture is padded to a square so faces keep their proportions.
class DesktopFaceNetwork {
 public:
  static inline const QString MODEL =
      QStringLiteral("assets/magic_camera/models/face_detection_back_256x256.onnx");
  static constexpr int INPUT = 256;          // the network's square input, in pixels
  static constexpr float MIN_SCORE = 0.72f;  // below this a find is not a face
  static constexpr float OVERLAP = 0.3f;     // finds overlapping more are one face

  struct Face {
    double x = 0, y = 0, width = 0, height = 0;  // the face box, in pixels of the frame
    double roll = 0;                             // radians, positive clockwise
    float score = 0;
  };

  // Loads the packaged model; loaded() is false when it is missing or unreadable.
  DesktopFaceNetwork();
  ~DesktopFaceNetwork();
  bool loaded() const;
  // The faces in a grey picture, the surest first.
  std::vector<Face> detect(const cv::Mat& grey);

 private:
  struct Model;
  std::unique_ptr<Model> model;
};
