// The fillets' host interfaces keep their operations in the order of their slots.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVIEdgeFillet.h"
#include "ZOVIPrtCstEdgeRibbon.h"
#include "ZOVIPrtEdgeFillet.h"
#include "ZOVIPrtVarEdgeRibbon.h"

namespace {
// Each operation list macro calls this once per entry with four arguments. It keeps the name
// alone, as a string literal, and the trailing comma turns the entries into a braced initializer.
// The return type, parameters and arguments are dropped, so a changed signature goes unnoticed
// here while a renamed or moved operation shows.
#define TST_SLOT_NAME(ret, name, params, args) #name,
// These vectors keep the order in which the interface headers list their operations, so an index
// in a vector is a position in the list. They are filled at namespace scope, before any test body
// runs, and the macro is needed no further.
const std::vector<std::string> kFillet = {ZOVIFillet_OPS(TST_SLOT_NAME)};
const std::vector<std::string> kEdgeFillet = {ZOVIEdgeFillet_OPS(TST_SLOT_NAME)};
const std::vector<std::string> kEdgeFilletExt = {ZOVIPrtEdgeFillet_OPS(TST_SLOT_NAME)};
const std::vector<std::string> kCstRibbon = {ZOVIPrtCstEdgeRibbon_ALLOPS(TST_SLOT_NAME)};
const std::vector<std::string> kVarRibbon = {ZOVIPrtVarEdgeRibbon_ALLOPS(TST_SLOT_NAME)};
#undef TST_SLOT_NAME
}  // namespace

// The two lists are held to different rules: the common one must match whole, the edge fillet's
// only over its leading names. An operation appended to the edge fillet's list passes, one
// inserted, removed or swapped among the leading names fails.
TEST(FilletSlots, TheCommonFilletOperationsThenTheEdgeFilletsInSlotOrder) {
  const std::vector<std::string> fillet = {
      "SetBoundariesRelimitationMode", "GetBoundariesRelimitationMode", "SetTransitionalCornerMode",
      "GetTransitionalCornerMode", "SetTrimSupportMode", "GetTrimSupportMode", "GetLimitingElements",
      "AddLimitingElement", "RemoveLimitingElement", "GetOrientations", "AddOrientation", "RemoveOrientation",
      "SetLimitingElementOrientation", "SetFilletWorkShop", "GetFilletWorkShop"};
  // Whole-vector equality: a sixteenth common operation fails here even when it is added at the
  // end.
  EXPECT_EQ(fillet, kFillet);
  const std::vector<std::string> edge = {
      "SetRadius", "SetRadiusValueAtPoint", "SetPropagation", "SetVariation", "AddObjectsToFillet",
      "UpdateObjectsOnFeature", "AddRadiusPoint", "GetVariableRibbonOfPoint", "AddKeepEdges", "SetKeepEdges",
      "GetFilletType", "GetRadiusValue", "GetRadiusParameter", "GetRadiusValueAtPoint", "GetRadiusParameterAtPoint",
      "GetCommonPropagation", "GetCommonVariation", "GetObjectsToFillet", "GetRadiusPoints", "GetKeepEdges",
      "GetPointOnFilletEdge", "SetSpine", "GetSpine", "SetBitangencyType", "GetBitangencyType", "SetTrimRibbonMode",
      "GetTrimRibbonMode", "AddBlendVerticesAtCorners", "RemoveBlendVertex", "GetBlendVertexCount",
      "GetBlendVertices", "SetCliffEdgeMode", "GetCliffEdgeMode"};
  // Must stay an ASSERT placed before the comparison: it leaves the test when the interface lists
  // fewer names than expected, where begin() + edge.size() would run past the end of the vector.
  ASSERT_LE(edge.size(), kEdgeFillet.size());
  EXPECT_EQ(edge, std::vector<std::string>(kEdgeFillet.begin(), kEdgeFillet.begin() + edge.size()));
}

// The placeholders NoOperation1 and NoOperation2 hold the eighth and tenth positions. Taking one
// out would move each later name up by one and fail the comparison, so they count like any other
// operation.
TEST(FilletSlots, TheEdgeFilletExtensionsOperationsInSlotOrderWithItsTwoEmptySlots) {
  const std::vector<std::string> ext = {
      "GetRadiusParameter", "RemoveRadiusParameters", "GetRadiusParameters", "GetDefaultRadius",
      "SetDefaultRadius", "GetRadiusParametersOnLastEdge", "GetSetbackParameter", "NoOperation1",
      "GetDefaultRadiusWithMargin", "NoOperation2", "RemoveLimitingElementWithOrientation",
      "GetFailureGeometryState", "SetFailureGeometryState", "FindEdgeOnElement", "GetSharpEdgeRemoval",
      "SetSharpEdgeRemoval", "GetVarFilletValidation", "SetVarFilletValidation", "LocateLimitOnEdges",
      "LocatePointOnEdges", "LocatePlaneOnEdges", "SetParting", "GetParting",
      "AddIntersectionFirstOperand", "GetIntersectionFirstOperands", "RemoveIntersectionFirstOperand",
      "AddIntersectionSecondOperand", "GetIntersectionSecondOperands", "RemoveIntersectionSecondOperand",
      "UpdateIntersectionResolveMode", "FeaturizeIntersectionEdge", "RemoveBrepIntersection",
      "GetIntersectionEdge", "GetIntersectionFaces", "GetDefaultSharpEdgeRemoval", "SetDefaultSharpEdgeRemoval",
      "GetFilletModificationLevel", "GetChordalMode", "SetChordalMode", "GetConicMode", "SetConicMode",
      "GetConicRatio", "GetConicRatioValue", "SetConicRatio", "CreateConicParameters", "GetDefaultConicMode",
      "SetDefaultConicMode", "GetDefaultConicParameter", "SetDefaultConicParameter", "GetVariableRadiusObjects",
      "GetBlendVertexSetbacks", "GetBlendVertexSetbackParameters", "GetBlendVertexPoint",
      "GetSetbackConstraintAndValue", "GetSetbackValue", "SetSetbackValue", "GetFilletConstraintElements",
      "RemoveBlendVerticesOnEdge", "SetFilletType", "IsFilletTypeUnset", "GetAutoKeepEdge", "SetAutoKeepEdge",
      "GetZeroSetbackActivation", "SetZeroSetbackActivation", "GetPreviewRibbons", "CreateConstantDynRibbon",
      "CreateDynRibbons", "CreateVariableDynRibbons", "HasDifferingRadiiOnChain",
      "GetRelativeSetbackActivation", "SetRelativeSetbackActivation"};
  ASSERT_LE(ext.size(), kEdgeFilletExt.size());
  // Only the first ext.size() names are compared, so operations may follow the expected ones; the
  // search below covers the whole list, tail included.
  EXPECT_EQ(ext, std::vector<std::string>(kEdgeFilletExt.begin(), kEdgeFilletExt.begin() + ext.size()));
  // The level and the chordal mode are read through their listed slots only.
  for (const char* folded : {"GetLevel", "IsChordalMode"})
    EXPECT_EQ(kEdgeFilletExt.end(), std::find(kEdgeFilletExt.begin(), kEdgeFilletExt.end(), std::string(folded))) << folded;
}

// Both ribbon kinds share the eleven operations of the common head, then come their own.
TEST(FilletSlots, TheRibbonsCommonHeadThenEachKindsOwnOperations) {
  const std::vector<std::string> head = {"SetPropagation", "AddObjects",  "AddKeepEdges", "RemoveKeepEdges",
                                         "SetSpine",       "GetFilletType", "GetPropagation", "GetObjects",
                                         "GetKeepEdges",   "GetSpine",      "RemoveLimitingElementsOnEdges"};
  const struct {
    const char* name;
    // A reference to the namespace-scope vector, which outlives the table, so no list is copied.
    const std::vector<std::string>& slots;
    std::vector<std::string> own;
  } cases[] = {
      {"constant", kCstRibbon, {"SetRadius", "GetRadius", "GetRadiusParameter", "SetFilletType"}},
      {"variable", kVarRibbon,
       {"SetRadius", "SetVariation", "GetRadius", "GetRadiusParameter", "GetVariation", "GetRadiusPoints", "GetRadii"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy of the head for each kind, as the insertion below would otherwise pile one
    // kind's operations onto the next. The constant ribbon expects 11 + 4 = 15 names, the variable
    // one 11 + 7 = 18, and both must match whole, so an operation added to a ribbon has to be
    // added to its row as well.
    std::vector<std::string> expected = head;
    expected.insert(expected.end(), c.own.begin(), c.own.end());
    EXPECT_EQ(expected, c.slots);
  }
}
