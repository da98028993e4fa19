/*
 * Turns a level's JSON into objects and differences, then judges taps against them. reset() has to
 * come first: it fills both lists and empties the set of found ids, and the queries read that
 * state. tap() is the one query that changes it, by adding an id to the set. Screen code refers to
 * objects and differences by their index in these lists.
 */
#include "games/spot_difference/spot_difference_rules.h"

#include <QJsonArray>
#include <algorithm>
#include <limits>


// A value that is no array, or has fewer than four entries, gives a null rectangle at the origin;
// an entry that is no number counts as 0.
QRectF SpotDifferenceRules::rect_of(const QJsonValue& value) {
  const QJsonArray r = value.toArray();
  if (r.size() < 4) return {};
  return QRectF(r.at(0).toDouble(), r.at(1).toDouble(), r.at(2).toDouble(), r.at(3).toDouble());
}

QColor SpotDifferenceRules::colour(const QJsonValue& value) {
  const QColor c(value.toString());
  return c.isValid() ? c : QColor(Qt::white);
}

SpotDifferenceRules::Form SpotDifferenceRules::read_form(const QJsonObject& record) {
  Form form;
  form.rect = rect_of(record.value("rect"));
  form.texture = record.value("texture").toString();
  form.flip = record.value("flip").toBool(false);
  form.rotation = record.value("rotation").toDouble(0);
  form.tint = record.contains("tint") ? colour(record.value("tint")) : QColor(Qt::white);
  form.z = record.value("z").toInt(0);
  form.visible = record.value("visible").toBool(true);
  return form;
}

SpotDifferenceRules::Object SpotDifferenceRules::read_object(const QJsonObject& record) {
  Object object;
  object.id = record.value("id").toString();
  object.left = read_form(record);
  // Variant keys replace whole values in a copy of the record. With z 2 and a rect in the record
  // and {"z": 5} as the variant, the right form keeps the rect and gets z 5. An empty variant
  // object still sets has_variant.
  const QJsonObject variant = record.value("variant").toObject();
  object.has_variant = record.value("variant").isObject();
  QJsonObject merged = record;
  for (auto it = variant.begin(); it != variant.end(); ++it) merged.insert(it.key(), it.value());
  object.right = read_form(merged);
  return object;
}

void SpotDifferenceRules::reset(const QJsonObject& level) {
  object_list.clear();
  difference_list.clear();
  found_ids.clear();
  for (const QJsonValue& value : level.value("objects").toArray())
    object_list.append(read_object(value.toObject()));
  for (const QJsonValue& value : level.value("differences").toArray()) {
    const QJsonObject record = value.toObject();
    // Ids must differ within a level: found_ids is a set, so two differences sharing an id would
    // add only one entry and all_found() could not become true. A missing id reads as 0.
    difference_list.append(
        {record.value("id").toInt(), rect_of(record.value("rect_a")), rect_of(record.value("rect_b"))});
  }
}

// A 40 x 120 place centred on (100, 100) gets max(40, 88) + 20 = 108 by 120 + 20 = 140, so its box
// runs from (46, 30) to (154, 170).
QRectF SpotDifferenceRules::hit_box(const QRectF& rect) {
  const double w = std::max(rect.width(), MIN_HIT) + 2 * HIT_MARGIN;
  const double h = std::max(rect.height(), MIN_HIT) + 2 * HIT_MARGIN;
  const QPointF c = rect.center();
  return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
}

SpotDifferenceRules::Tap SpotDifferenceRules::tap(Side side, QPointF point) {
  for (int k = 0; k < difference_list.size(); ++k) {
    const Difference& d = difference_list[k];
    if (!hit_box(d.rect(side)).contains(point)) continue;
    if (found_ids.contains(d.id)) return {Tap::Kind::ALREADY_FOUND, k};
    found_ids.insert(d.id);
    return {Tap::Kind::FOUND, k};
  }
  return {};
}

int SpotDifferenceRules::first_unfound() const {
  for (int k = 0; k < difference_list.size(); ++k)
    if (!found_ids.contains(difference_list[k].id)) return k;
  return -1;
}

// Measured on the left form's box even if that form is invisible. Squared distances order the same
// as real ones, so no root is taken, and the strict comparison keeps the earlier of two equally
// near objects.
int SpotDifferenceRules::nearest_variant_object(int difference_index) const {
  if (difference_index < 0 || difference_index >= difference_list.size()) return -1;
  const QPointF centre = difference_list[difference_index].rect_a.center();
  int best = -1;
  double best_distance = std::numeric_limits<double>::max();
  for (int k = 0; k < object_list.size(); ++k) {
    if (!object_list[k].has_variant) continue;
    const QPointF d = object_list[k].left.rect.center() - centre;
    const double distance = d.x() * d.x() + d.y() * d.y();
    if (distance < best_distance) {
      best_distance = distance;
      best = k;
    }
  }
  return best;
}

// A 100 x 60 place gives 100 + 24 = 124; a longest side of 50 is raised to 106 and one of 200 is
// held at 178.
double SpotDifferenceRules::marker_diameter(const QRectF& rect) {
  return std::clamp(std::max(rect.width(), rect.height()) + 24, 106.0, 178.0);
}

double SpotDifferenceRules::glow_diameter(const QRectF& rect) {
  return std::clamp(std::max(rect.width(), rect.height()) + 90, 180.0, 250.0);
}

QString SpotDifferenceRules::remaining_line(int left) {
  // %n is replaced by the count, and the plural form comes from the loaded translation.
  return tr("Осталось: %n отличий", nullptr, left);
}

QString SpotDifferenceRules::intro_title(int differences) {
  return differences == 1 ? tr("Найди отличие") : tr("Найди отличия");
}
