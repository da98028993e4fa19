/*
 * Cuts the animal out of a painted page and moves it over a background. In setup the index picks
 * the kind, the mask file gives the runs, and the layers are added from back to front: prop or
 * lily pad, animal, caption. Each page layer uses the same ORIGIN and SCALE, so the parts meet
 * where they did on the page. If the mask cannot move, the whole page is shown, body stays null
 * and animate does nothing.
 */
#include "games/coloring/coloring_puppet.h"

#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app.h"
#include "engine/screen_host.h"
#include "games/coloring/puppet_mask.h"
#include "games/coloring/puppet_mesh_item.h"
#include "games/coloring/puppet_motion.h"
#include "kit/button.h"
#include "kit/forest_ui.h"
#include "kit/game_font.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/picture.h"
#include "services/voice_manager.h"

namespace {
const QColor AGAIN_COLOR("#f3c14b");
const QColor CAPTION_PAPER("#fffdf4");
constexpr int PAD_POINTS = 50;
constexpr double PAD_OUTLINE = 7;
const QPoint PAD_COLOR_PIXEL(450, 815);
}  // namespace

ColoringPuppet::ColoringPuppet(App& app, QGraphicsItem* stage) : ColoringLifeOverlay(app, stage) {
  setObjectName("PuppetView");
}

QString ColoringPuppet::mask_path(int kind) {
  return QString("data/coloring_puppet_%1.json").arg(KIND_NAMES.value(kind));
}

QImage ColoringPuppet::_masked_image(const QImage& source, const QJsonArray& runs) {
  QImage out(source.size(), QImage::Format_RGBA8888);
  out.fill(Qt::transparent);
  if (source.isNull()) return out;
  // Source and result share one format of four bytes a pixel, which lets a run be copied as plain
  // bytes.
  const QImage in = source.convertToFormat(QImage::Format_RGBA8888);
  const int w = in.width(), h = in.height();
  for (qsizetype i = 0; i + 2 < runs.size(); i += 3) {
    // A row that is not a number becomes -1 and its run is skipped.
    const int y = runs[i + 2].toInt(-1);
    if (y < 0 || y >= h) continue;
    // Both ends are cut to the page: a run of 10 from column -3 copies columns 0 to 6.
    const int first = std::max(0, runs[i].toInt(0));
    const int end = std::min(w, runs[i].toInt(0) + runs[i + 1].toInt(0));
    if (end <= first) continue;
    std::copy_n(in.constScanLine(y) + first * 4, (end - first) * 4, out.scanLine(y) + first * 4);
  }
  return out;
}

void ColoringPuppet::setup(const QImage& painted, int index) {
  // The clamp also keeps the later look-up in LINES within its bounds.
  puppet_kind = std::clamp(index, 0, PuppetMotion::KINDS - 1);
  const bool frog = puppet_kind == PuppetMotion::Frog;
  build_frame(frog ? POND : MEADOW, tr(TITLE));
  add_header_button("LifeAgainButton", ColoringLifeOverlay::tr(AGAIN_TEXT), QRectF(1402, 36, 230, 80),
                    AGAIN_COLOR, [this] { restart(); });

  const PuppetMask mask = PuppetMask::read(mask_path(puppet_kind), painted.size());
  const QJsonArray& prop_runs = mask.prop;
  if (!mask.moves()) {
    // A damaged puppet file still shows the child's painting, only without the motion.
    auto* page = ForestUI::picture(this, QString(), QRectF(QPointF(0, 0), painted.size()));
    page->set_pixmap(QPixmap::fromImage(painted));
    page->setObjectName("PuppetStillPage");
    page->setPos(ORIGIN);
    page->setScale(SCALE);
  }

  // The frog's prop runs are left out because its pad is drawn as a shape below.
  if (mask.moves() && !prop_runs.isEmpty() && !frog) {
    auto* prop = ForestUI::picture(this, QString(), QRectF(QPointF(0, 0), painted.size()));
    prop->set_pixmap(QPixmap::fromImage(_masked_image(painted, prop_runs)));
    prop->setObjectName("PuppetProp");
    prop->setPos(ORIGIN);
    prop->setScale(SCALE);
  }
  if (frog && mask.moves()) {
    // Taken from the painted page, so the pad wears the colour the child gave that spot; a page
    // too small to have the pixel gets green.
    const QColor pad_color = painted.valid(PAD_COLOR_PIXEL) ? painted.pixelColor(PAD_COLOR_PIXEL) : Qt::green;
    QPolygonF ellipse;
    for (int i = 0; i < PAD_POINTS; ++i) {
      const double a = i * 2 * std::numbers::pi / PAD_POINTS;
      // Worked out in page pixels, then moved to the stage: the first point, (830, 748), lands at
      // (1056.4, 653.84).
      ellipse << ORIGIN + (QPointF(450, 748) + QPointF(380 * std::cos(a), 116 * std::sin(a))) * SCALE;
    }
    QPainterPath path;
    path.addPolygon(ellipse);
    path.closeSubpath();
    auto* pad = new QGraphicsPathItem(path, this);
    pad->setBrush(pad_color);
    QPen outline(Qt::black, PAD_OUTLINE);
    outline.setJoinStyle(Qt::RoundJoin);
    pad->setPen(outline);
  }

  if (mask.moves()) {
    body = new PuppetMeshItem(this, _masked_image(painted, mask.actor), puppet_kind);
    body->setScale(SCALE);
    body->setPos(ORIGIN);
  }

  static_assert(std::size(LINES) == PuppetMotion::KINDS, "a line for every kind of friend");
  const QString line = tr(LINES[puppet_kind]);
  auto* paper = ForestUI::panel(this, ColoringLifeOverlay::CAPTION_RECT, CAPTION_PAPER);
  paper->setObjectName("PuppetCaptionPaper");
  auto* caption = ForestUI::label(this, line, ColoringLifeOverlay::CAPTION_RECT.adjusted(20, 6, -20, -6), 36);
  caption->set_font(GameFont::game(36, true));
  caption->setObjectName("PuppetCaption");
  app().voice().say(app().host().current(), line);
  animate(0);
}

void ColoringPuppet::animate(double t) {
  if (!body) return;
  body->set_time(t);
  // The offset is added to ORIGIN and not to the current position, so the jump or walk depends on
  // t alone.
  body->setPos(ORIGIN + PuppetMotion::whole_offset(puppet_kind, t));
}
