/*
 * Turns one grey frame into face boxes with a roll angle and a score. The constructor loads an
 * ONNX model into a cv::dnn::Net, and a failure there leaves the net empty, which is what loaded()
 * tests. detect() pads and scales the frame, runs the net, decodes the raw numbers of each anchor
 * back to frame pixels and then drops overlapping finds. The four outputs are read by position:
 * scores of both grids first, then boxes of both grids.
 */
#include "platform/camera/desktop_face_network.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

#include "engine/resources.h"

namespace {
// The network's two grids of anchors: cells across, anchors per cell.
struct Grid {
  int cells, anchors;
};
// The order must match the outputs. The first grid has 16 * 16 * 2 = 512 anchors, the second 8 * 8
// * 6 = 384.
constexpr Grid GRIDS[] = {{16, 2}, {8, 6}};
constexpr int VALUES = 16;  // box centre and size, then six key points (eyes first)

// Shared area divided by joined area, 0 to 1. Two 100 x 100 boxes set 50 apart share 5000 of
// 15000, which is 0.33 and above OVERLAP, so they count as one face.
double overlap(const DesktopFaceNetwork::Face& a, const DesktopFaceNetwork::Face& b) {
  const double left = std::max(a.x, b.x), right = std::min(a.x + a.width, b.x + b.width);
  const double top = std::max(a.y, b.y), bottom = std::min(a.y + a.height, b.y + b.height);
  const double shared = std::max(0.0, right - left) * std::max(0.0, bottom - top);
  const double joined = a.width * a.height + b.width * b.height - shared;
  return joined > 0 ? shared / joined : 0;
}
}  // namespace

// detect() overwrites both pictures on each call, so one object must not run detect() on two
// threads at once.
struct DesktopFaceNetwork::Model {
  cv::dnn::Net net;
  std::vector<std::string> outputs;
  cv::Mat square, input;
};

DesktopFaceNetwork::DesktopFaceNetwork() : model(std::make_unique<Model>()) {
  const QString path = Resources::path(MODEL);
  if (!QFileInfo(path).isReadable()) {
    qInfo().noquote() << "Face network not found, the cascades find faces:" << path;
    return;
  }
  try {
    model->net = cv::dnn::readNetFromONNX(path.toStdString());
    model->outputs = model->net.getUnconnectedOutLayersNames();
  } catch (const cv::Exception& error) {
    qWarning().noquote() << "Face network unreadable, the cascades find faces:" << error.what();
    model->net = cv::dnn::Net();
  }
  // detect() indexes outputs 0 to 3 directly, so a model with another number of them is treated as
  // not loaded.
  if (model->outputs.size() != 4) model->net = cv::dnn::Net();
}

DesktopFaceNetwork::~DesktopFaceNetwork() = default;

bool DesktopFaceNetwork::loaded() const { return !model->net.empty(); }

std::vector<DesktopFaceNetwork::Face> DesktopFaceNetwork::detect(const cv::Mat& grey) {
  std::vector<Face> found;
  if (!loaded() || grey.empty()) return found;
  // Padded to a square (the frame in the middle), then to the network's size, as RGB in -1..1.
  const int side = std::max(grey.cols, grey.rows);
  // A 320 x 240 frame gets side 320, pad_x 0 and pad_y 40; an odd pixel goes to the right or
  // bottom edge.
  const int pad_x = (side - grey.cols) / 2, pad_y = (side - grey.rows) / 2;
  cv::copyMakeBorder(grey, model->square, pad_y, side - grey.rows - pad_y, pad_x, side - grey.cols - pad_x,
                     cv::BORDER_CONSTANT, cv::Scalar(0));
  cv::resize(model->square, model->square, cv::Size(INPUT, INPUT), 0, 0, cv::INTER_AREA);
  cv::cvtColor(model->square, model->square, cv::COLOR_GRAY2RGB);
  model->square.convertTo(model->input, CV_32FC3, 2.0 / 255.0, -1.0);
  const int shape[] = {1, INPUT, INPUT, 3};  // NHWC, as the network was made
  std::vector<cv::Mat> results;
  try {
    // This Mat only wraps the buffer of `input`, so that picture must stay unchanged until
    // forward() is done.
    model->net.setInput(cv::Mat(4, shape, CV_32F, model->input.data));
    model->net.forward(results, model->outputs);
  } catch (const cv::Exception& error) {
    qWarning().noquote() << "Face network failed:" << error.what();
    return found;
  }
  const double scale = double(side) / INPUT;
  for (int layer = 0; layer < 2; ++layer) {
    const Grid grid = GRIDS[layer];
    const cv::Mat& scores = results[size_t(layer)];
    const cv::Mat& boxes = results[size_t(layer) + 2];
    // A layer whose sizes do not fit its grid is skipped, since the pointer reads below have no
    // bounds check.
    if (int(scores.total()) != grid.cells * grid.cells * grid.anchors ||
        int(boxes.total()) != int(scores.total()) * VALUES)
      continue;
    const float* score = scores.ptr<float>();
    const float* box = boxes.ptr<float>();
    for (int i = 0; i < int(scores.total()); ++i) {
      const float sure = 1.0f / (1.0f + std::exp(-score[i]));
      if (sure < MIN_SCORE) continue;
      // Anchors of one cell lie next to each other, row by row. In the first grid i = 35 is cell
      // 17, column 1, row 1, with its centre at 24, 24.
      const int cell = i / grid.anchors;
      const double anchor_x = (cell % grid.cells + 0.5) * INPUT / grid.cells;
      const double anchor_y = (cell / grid.cells + 0.5) * INPUT / grid.cells;
      const float* v = box + i * VALUES;
      Face face;
      face.width = v[2] * scale;
      face.height = v[3] * scale;
      // v[0] and v[1] are offsets from the anchor in network pixels. For a 320 x 240 frame a
      // centre at network y 128 becomes 160 in the square and 120 in the frame.
      face.x = (anchor_x + v[0]) * scale - face.width / 2 - pad_x;
      face.y = (anchor_y + v[1]) * scale - face.height / 2 - pad_y;
      // The eyes as the picture shows them, left to right.
      double ax = v[4], ay = v[5], bx = v[6], by = v[7];
      // With the left eye first the angle stays within a quarter turn either way; y grows
      // downwards, so positive is clockwise.
      if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
      }
      face.roll = std::atan2(by - ay, bx - ax);
      face.score = sure;
      found.push_back(face);
    }
  }
  // The loop below keeps the first of each overlapping group, so the surest must come first.
  std::sort(found.begin(), found.end(), [](const Face& a, const Face& b) { return a.score > b.score; });
  std::vector<Face> kept;
  for (const Face& face : found)
    if (std::none_of(kept.begin(), kept.end(), [&](const Face& k) { return overlap(k, face) > OVERLAP; }))
      kept.push_back(face);
  return kept;
}
