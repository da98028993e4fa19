/*
 * Offers the desktop face finder when it was built with OpenCV and is available, else nullptr.
 */
#include "platform/camera/magic_camera_bridge.h"

#ifdef ZELVORY_HAS_OPENCV
#include "platform/camera/desktop_face_finder.h"
#endif

std::unique_ptr<MagicCameraBridge> MagicCameraBridge::find() {
#ifdef ZELVORY_HAS_OPENCV
  if (DesktopFaceFinder::available()) return std::make_unique<DesktopFaceFinder>();
#endif
  return nullptr;
}
