// libFuzzer target: a glTF binary model as the 3D run reads it (tinygltf), placed once.
#include <cstdint>

#include "fuzz_input_file.h"
#include "runner/gl/gltf_model.h"
#include "runner/gl/scene_node.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qputenv("QT_LOGGING_RULES", "*.warning=false");  // every damaged model logs a line
  // The small shipped models and a skinned one with clips; the fox is too large to mutate fast.
  write_seeds_if_asked([](const QDir& folder) {
    const QDir forest(QDir(ZELVORY_SOURCE_DIR).filePath("minigames/forest_runner/assets/forest"));
    for (const QString& name :
         forest.entryList({"*.glb"}, QDir::Files, QDir::Size | QDir::Reversed).mid(0, 4))
      write_seed(folder, name, shipped_file("minigames/forest_runner/assets/forest/" + name));
    write_seed(folder, "skinned_bar.glb", shipped_file("tests/fixtures/runner/skinned_bar.glb"));
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = write_fuzz_file("model.glb", data, size);
  const std::shared_ptr<GltfModel> model = GltfModel::load(path);
  if (!model) return 0;
  const std::unique_ptr<SceneNode> copy = model->instantiate();
  // Every clip poses the copy's skeleton, from before its start to past its end.
  if (Skeleton* skeleton = copy ? copy->find_skeleton() : nullptr)
    for (const AnimationClip& clip : model->clips())
      for (float t : {-1.0f, 0.0f, 0.37f, 1e6f}) clip.apply(*skeleton, t);
  return 0;
}
