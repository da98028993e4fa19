#pragma once

// A face in the camera area: centre and size as fractions of the area, roll in radians
// (positive clockwise on the screen).
struct CameraFace {
  double x = 0.5;
  double y = 0.48;
  double width = 0.34;
  double height = 0.48;
  double roll = 0.0;
  bool valid = false;
};
