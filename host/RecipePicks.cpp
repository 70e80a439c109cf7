// Edges and faces a step picks on the current body by points near them, and datum planes.
#include "RecipeSteps.h"

namespace pymrecipe {

// With iFaces false a "face" element is refused, and the messages offer only the edge form.
std::vector<Pick> ReadPicks(const StepReader& r, const json& j, const std::string& iKey, bool iFaces) {
  const char* form = iFaces ? "edges or faces { \"edge\": [x, y, z] } or { \"face\": [x, y, z] }"
                            : "edges { \"edge\": [x, y, z] }";
  const std::string key = "\"" + iKey + "\"";
  // Fail never returns, so the loop can rely on an array. An empty array passes and gives an empty
  // list.
  if (!j.is_array()) r.Fail(key + " must be an array of " + form);
  std::vector<Pick> picks;
  for (size_t i = 0; i < j.size(); ++i) {
    // Messages count elements from 1: j[0] is reported as element 1.
    const std::string what = key + " element " + std::to_string(i + 1);
    const json& o = j[i];
    // The size test also refuses an element holding both "edge" and "face". Exactly one usable key
    // is left, which the reads below need: indexing a const json object by a key it lacks is
    // undefined.
    if (!o.is_object() || o.size() != 1 || !(o.contains("edge") || (iFaces && o.contains("face"))))
      r.Fail(what + " must be one of " + form);
    Pick p;
    p.edge = o.contains("edge");
    p.point = r.Point3(p.edge ? o["edge"] : o["face"], what + (p.edge ? " edge point" : " face point"));
    picks.push_back(p);
  }
  return picks;
}

ZOVListValZOVISpecObject_var SelectPicks(PartSession& ioPart, const Step& iStep,
                                         const std::optional<std::vector<Pick>>& iPicks, const char* iKey,
                                         const Entry* iBefore) {
  ZOVListValZOVISpecObject_var list;
  // A key that was not given ends like an empty array: nothing is selected and the list stays
  // empty.
  if (!iPicks) return list;
  for (size_t i = 0; i < iPicks->size(); ++i) {
    const Pick& p = (*iPicks)[i];
    const std::string what = std::string("\"") + iKey + "\" element " + std::to_string(i + 1);
    // A face selection also tells the face and its normal; only its reference goes into the list,
    // so edges and faces can share it.
    list.Append(p.edge ? ioPart.SelectEdge(iStep, p.point, what + " edge point", iBefore)
                       : ioPart.SelectFace(iStep, p.point, what + " face point", iBefore).reference);
  }
  return list;
}

// The order of iValueKeys fixes the layout of each skin's values. With keys "a" and "b", an
// element giving only "b": 2 reads as values {0, 2}.
std::vector<SkinPick> ReadSkins(const StepReader& r, const json& j, const std::vector<std::string>& iValueKeys) {
  std::string form = "{ \"face\": [x, y, z]";
  std::set<std::string> keys = {"face"};
  for (const std::string& key : iValueKeys) {
    form += ", \"" + key + "\": number";
    keys.insert(key);
  }
  form += " }";
  if (!j.is_array()) r.Fail("\"skins\" must be an array of " + form);
  std::vector<SkinPick> skins;
  for (size_t i = 0; i < j.size(); ++i) {
    const std::string what = "\"skins\" element " + std::to_string(i + 1);
    if (!j[i].is_object() || !j[i].contains("face")) r.Fail(what + " must be " + form);
    r.OnlyKeys(j[i], keys, what);
    SkinPick s;
    s.face = r.Point3(j[i]["face"], what + " face point");
    for (const std::string& key : iValueKeys)
      s.values.push_back(j[i].contains(key) ? r.Coordinate(j[i][key], what + " \"" + key + "\"") : 0.0);
    skins.push_back(s);
  }
  // Only an exact repeat of point and values is dropped: one point with value 2 twice leaves one
  // skin, with 2 and then 3 it leaves both. Merging after the loop keeps the element numbers in
  // the messages above those of the recipe's array.
  MergeRepeats(skins, [](const SkinPick& s) { return std::make_pair(PointKey(s.face), s.values); });
  return skins;
}

std::vector<ZOVISpecObject_var> SelectSkins(PartSession& ioPart, const Step& iStep, const std::vector<SkinPick>& iSkins,
                                            const Entry* iBefore) {
  std::vector<ZOVMathPoint> points;
  for (const SkinPick& s : iSkins) points.push_back(s.face);
  return ioPart.SelectFaces(iStep, points, "skins", iBefore);
}

// Reads only origin, h and v, so iPlane must be a kFrame; a kFace reference carries just its
// point.
ZOVISpecObject_var DatumPlane(PartSession& ioPart, const Step& iStep, const PlaneRef& iPlane, const std::string& iWhat) {
  ZOVISketchFactory_var& sketcher = ioPart.Sketcher();
  // Without a sketcher the datum stays null and ends in the same failure as a sketch that could
  // not be made.
  ZOVISketch_var datum = sketcher ? sketcher->CreateSketch(iPlane.origin, iPlane.h, iPlane.v, 1) : ZOVISketch_var();
  ZOVISpecObject_var element;
  // The datum is tested before it is called, and the element even after a successful status, so a
  // null plane is never returned.
  if (!datum || FAILED(datum->GetPlaneElement(element)) || !element)
    PartSession::Fail(iStep, iWhat + ": the sketcher made no plane");
  // The session holds the sketch from here on, so it outlives this function's own handle; a failed
  // attempt is not kept.
  ioPart.KeepDatum(datum);
  return element;
}

}  // namespace pymrecipe
