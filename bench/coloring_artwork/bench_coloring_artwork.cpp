// CPU time of the coloured page's pictures, each against a baseline measured in the same run:
// - a puppet frame at 1280 x 720 (every vertex moved, the mesh filled, the picture drawn)
//   against drawing the still cut-out animal at the same place and size, on the raster
//   path and, when a GL context exists, through QPainter's OpenGL engine (as the OpenGL
//   view draws); the goal is under 3 ms;
// - render_page of a 900 x 900 page with 12 stickers and a dots pattern against decoding the
//   page picture alone; the goal is under 15 ms;
// - the six cards of an album page (render and shrink) against one frame of 16.7 ms.
// Usage: bench_coloring_artwork [rounds]
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "../bench_args.h"
#include "../bench_clock.h"
#include "../coloring_pages.h"
#include "engine/json_file.h"
#include "engine/resources.h"
#include "games/coloring/coloring_artwork.h"
#include "games/coloring/coloring_puppet.h"
#include "games/coloring/lanczos_resampler.h"
#include "games/coloring/puppet_mesh_item.h"
#include "services/world_state.h"

namespace {

const QSize WINDOW(1280, 720);
const double STAGE_SCALE = 1280.0 / 1672.0;

QJsonObject level_record(int number) {
  return JsonFile::read("data/coloring_levels.json")
      .object()
      .value("levels")
      .toArray()
      .at(number - 1)
      .toObject();
}

// One frame of the puppet onto `painter`, drawn as the overlay places it.
void puppet_frame(QPainter& painter, PuppetMeshItem& mesh, double t) {
  mesh.set_time(t);
  painter.save();
  painter.scale(STAGE_SCALE, STAGE_SCALE);
  painter.translate(ColoringPuppet::ORIGIN + PuppetMotion::whole_offset(2, t));
  painter.scale(ColoringPuppet::SCALE, ColoringPuppet::SCALE);
  mesh.paint(&painter, nullptr, nullptr);
  painter.restore();
}

void still_frame(QPainter& painter, const QImage& actor) {
  painter.save();
  painter.scale(STAGE_SCALE, STAGE_SCALE);
  painter.translate(ColoringPuppet::ORIGIN);
  painter.scale(ColoringPuppet::SCALE, ColoringPuppet::SCALE);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QPointF(0, 0), actor);
  painter.restore();
}

}  // namespace

static const char* const USAGE =
    R"(CPU time of the coloured page's pictures, each against a baseline measured in the same run:
- a puppet frame at 1280 x 720 (every vertex moved, the mesh filled, the picture drawn)
  against drawing the still cut-out animal at the same place and size, on the raster
  path and, when a GL context exists, through QPainter's OpenGL engine (as the OpenGL
  view draws); the goal is under 3 ms;
- render_page of a 900 x 900 page with 12 stickers and a dots pattern against decoding the
  page picture alone; the goal is under 15 ms;
- the six cards of an album page (render and shrink) against one frame of 16.7 ms.
Usage: bench_coloring_artwork [rounds]
Finds the packaged data as the app does, else in the build tree; ZELVORY_RESOURCES overrides.
)";

int main(int argc, char** argv) {
  const BenchArgs args(argc, argv, USAGE);
  QGuiApplication application(argc, argv);
  find_packaged_data("bench_coloring_artwork");
  const int rounds = std::max(3, args.number(60));

  // The squirrel page, every part coloured, cut along its mask.
  const QJsonObject squirrel = level_record(3);
  const QImage painted = ColoringArtwork::render_page(squirrel, all_regions(squirrel));
  const QJsonArray runs = JsonFile::read(ColoringPuppet::mask_path(2)).object().value("actor").toArray();
  const QImage actor = ColoringPuppet::_masked_image(painted, runs);
  const QImage actor_premultiplied = actor.convertToFormat(QImage::Format_ARGB32_Premultiplied);

  {
    QImage window(WINDOW, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::white);
    QPainter painter(&window);
    PuppetMeshItem mesh(nullptr, actor, 2);
    double t = 0;
    puppet_frame(painter, mesh, t);  // the texture is resampled once for the view's scale
    const double frame = median_ms(rounds, [&] { puppet_frame(painter, mesh, t += 1.0 / 60); });
    const double still = median_ms(rounds, [&] { still_frame(painter, actor_premultiplied); });
    std::printf("puppet frame, raster 1280x720: %.3f ms (still picture %.3f ms, ratio %.2f; goal < 3 ms)\n",
                frame, still, frame / still);
  }

  {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (context.create() && context.makeCurrent(&surface)) {
      QOpenGLFramebufferObjectFormat format;
      format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
      QOpenGLFramebufferObject fbo(WINDOW, format);
      fbo.bind();
      QOpenGLPaintDevice device(WINDOW);
      PuppetMeshItem mesh(nullptr, actor, 2);
      double t = 0;
      auto gl_frame = [&](bool moving) {
        QPainter painter(&device);
        if (moving)
          puppet_frame(painter, mesh, t += 1.0 / 60);
        else
          still_frame(painter, actor_premultiplied);
        painter.end();
        context.functions()->glFinish();
      };
      gl_frame(true);
      gl_frame(false);
      const double frame = median_ms(rounds, [&] { gl_frame(true); });
      const double still = median_ms(rounds, [&] { gl_frame(false); });
      std::printf("puppet frame, OpenGL painter 1280x720 (%s): %.3f ms (still picture %.3f ms, ratio %.2f)\n",
                  reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)), frame, still,
                  frame / still);
    } else {
      std::printf("puppet frame, OpenGL: no context here (run under xvfb-run)\n");
    }
  }

  {
    const QJsonObject rabbit = level_record(1);
    const SettingsDict colors = all_regions(rabbit);
    WorldState journey;
    const QStringList pictures = {"assets/animal_library/mammals/bear.png",
                                  "assets/animal_library/mammals/badger.png",
                                  "assets/animal_library/mammals/beaver.png"};
    for (int i = 0; i < 12; ++i)
      journey.stickers[1].append({pictures.at(i % 3), QPointF(80 + (i % 6) * 170, 200 + (i / 6) * 300)});
    journey.patterns[1] = "dots";
    const double render = median_ms(rounds, [&] { ColoringArtwork::render_page(rabbit, colors, &journey); });
    const double decode = median_ms(rounds, [&] {
      const QImage decoded = QImage(Resources::path(rabbit.value("texture").toString()))
                                 .convertToFormat(QImage::Format_RGBA8888);
      (void)decoded;
    });
    std::printf(
        "render_page 900x900, 12 stickers, dots: %.3f ms (decoding the page %.3f ms, ratio %.2f; goal < 15 "
        "ms)\n",
        render, decode, render / decode);

    const double cards = median_ms(std::max(3, rounds / 10), [&] {
      for (int number = 1; number <= 6; ++number) {
        const QJsonObject level = level_record(number);
        const QImage page = ColoringArtwork::render_page(level, all_regions(level));
        const double scale = std::min(420.0 / page.width(), 230.0 / page.height());
        LanczosResampler::resized(page, QSize(int(page.width() * scale), int(page.height() * scale)));
      }
    });
    std::printf("six album cards, first visit: %.3f ms (%.2f frames of 16.7 ms; later visits reuse them)\n",
                cards, cards / 16.7);
  }
  return 0;
}
