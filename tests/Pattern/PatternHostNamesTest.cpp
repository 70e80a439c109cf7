// The pattern operations and keys under the host's other names: the spacing list, the label
// arguments, the look-up of a positioning vertex by name, the context key; the circular pattern's
// factory-made attributes; the boolean types that the polarity rule asks by type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVBRepDecode.h"
#include "ZOVGNBftier.h"
#include "ZOVGridPatternFixture.h"
#include "ZOVIMechanicalTool.h"
#include "ZOVIModelEvents.h"
#include "ZOVIUserPatt.h"
#include "ZOVIMechanicalFeature.h"
#include "ZOVIMf3DBehavior2.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIRSur.h"
#include "ZOVIShapeInOutAccess.h"
#include "ZOVIPrtBooleanFactory.h"
#include "ZOVIPrtContainer.h"
#include "ZOVIPrtPart.h"
#include "ZOVIPrtPattSpacing.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIPrtPatternObj.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVIVogParm.h"
#include "ZOVClassMacros.h"
#include "ZOVIParmPublisher.h"
#include "ZOVKeySetPym.h"
#include "ZOVMechModNames.h"
#include "ZOVMfProceduralServices.h"
#include "ZOVPadFixture.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtKnowledgeServices.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVVogMigrateServices.h"

namespace {

using padfix::BodyOut;

// The viewers' notifications a body receives, in order: kind, object, father (null for a deletion).
struct Notified {
  int kind;
  ZOVBaseUnknown* object;
  ZOVBaseUnknown* father;
};
std::vector<Notified> gNotified;

class TstBodyEvents : public virtual ZOVIModelEvents {
  ZOVDeclareClass;

 public:
  HRESULT DispatchModify(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchDelete(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchRemoveConstraint(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT Dispatch(ZOVModelNotification& iNotification) override {
    ZOVCreate* created = dynamic_cast<ZOVCreate*>(&iNotification);
    gNotified.push_back({iNotification.GetKind(), Base(iNotification.GetObject()),
                         created ? Base(created->GetFather()) : nullptr});
    return S_OK;
  }
  static ZOVBaseUnknown* Base(ZOVBaseUnknown* iObject) { return iObject ? iObject->GetBaseObject() : nullptr; }
};
ZOVImplementClass(TstBodyEvents, CodeExtension, ZOVBaseUnknown, "MechanicalTool");
ZOVImplementBOA(ZOVIModelEvents, TstBodyEvents);

struct NamesPart : pattfix::RoundPocketPlate {
  ZOVISpecObject_var XY() { return Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0)); }
};

ZOVIPrtPatternObj_var Object(const ZOVISpecObject_var& iPattern) { return ZOVIPrtPatternObj_var(iPattern.get()); }

// The spacing list under its other name is the same list: the first direction's spacings, then the
// second's; a user pattern has none.
TEST(PatternHostNames, TheInstanceSpacingParametersAreTheSpacingList) {
  NamesPart part;
  ZOVISpecObject_var rect = part.PartFactory()->CreateRectPatt(part.pocket, part.XY(), ZOVISpecObject_var(), true,
                                                               true, 3, 2, 20, 20, 1, 1, 0);
  ASSERT_TRUE(rect);
  ZOVIPrtPattSpacing_var(rect.get())->AddInstanceSpacing(2, 1);
  ZOVIPrtPattSpacing_var(rect.get())->AddInstanceSpacing(1, 2);
  ZOVListValZOVISpecObject_var parameters, list;
  parameters.Append(rect);  // emptied first
  ASSERT_EQ(S_OK, Object(rect)->GetInstanceSpacingParameters(parameters));
  ASSERT_EQ(S_OK, Object(rect)->GetInstanceSpacingList(list));
  ASSERT_EQ(3, parameters.Size());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(parameters[k]->IsEqual(list[k].get())) << k;

  ZOVListValZOVISpecObject_var positions, none;
  positions.Append(ZOVISpecObject_var(part.Sketch(ZOVMathPoint(0, 0, 10)).get()));
  ZOVISpecObject_var user = part.PartFactory()->CreateUserPatt(part.pocket, 1, positions, ZOVISpecObject_var());
  ASSERT_TRUE(user);
  EXPECT_EQ(E_NOTIMPL, Object(user)->GetInstanceSpacingParameters(none));
}

TEST(PatternHostNames, LabelArgumentsAreParsed) {
  NamesPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  const struct {
    const char* label;
    const char* parsed;
  } labels[] = {{"Pad(1,2)", "-1-2"}, {"Inst(12,0,3)", "-12-0-3"}, {"Pad", "Pad"}, {"Pad(3", "Pad(3"}, {"()", "-"}};
  for (const auto& l : labels) {
    ZOVUnicodeString label(l.label);
    EXPECT_EQ(S_OK, Object(row)->ParseLabelArguments(label));
    EXPECT_STREQ(l.parsed, label.ConvertToChar()) << l.label;
  }
}

// The walls of the pocket's copies decoded from the pattern's result: the vertex look-up by name
// finds the first element whose name holds the text (and, with a diameter, lies on a cylinder of
// it), and its index is that element's place in the list.
TEST(PatternHostNames, PositioningElementsAreFoundByNameWithTheirIndex) {
  NamesPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  ASSERT_EQ(0, row->Update(NULL_var));
  ZOVListValZOVBaseUnknown_var elements = pattfix::DecodedFaces(row);
  ASSERT_GT(elements.Size(), 6);
  for (const char* text : {"Inst(2,0)", "Inst(", "NoSuchName"})
    for (double diameter : {0.0, 6.0, 8.0}) {
      SCOPED_TRACE(std::string(text) + " " + std::to_string(diameter));
      ZOVIBRepAccess_var found, first;
      int index = -1;
      EXPECT_EQ(S_OK, Object(row)->FindVertexByName(elements, text, found, diameter));
      EXPECT_EQ(S_OK, Object(row)->FindVertexIndexByName(elements, text, index, diameter));
      Object(row)->FindBRepByName(elements, text, first, diameter);
      EXPECT_EQ(found != NULL_var, first != NULL_var);
      if (!first) {
        EXPECT_EQ(0, index);
        continue;
      }
      ASSERT_GE(index, 1);
      ASSERT_LE(index, elements.Size());
      ZOVIBRepAccess_var at(elements[index].get());
      EXPECT_EQ(at->GetCellName().str(), first->GetCellName().str());
      EXPECT_EQ(found->GetCellName().str(), first->GetCellName().str());
      for (int k = 1; k < index; ++k) {  // no element before it matches
        ZOVListValZOVBaseUnknown_var one;
        one.Append(elements[k]);
        int count = -1;
        Object(row)->CountBRepByName(one, text, count, diameter);
        EXPECT_EQ(0, count) << k;
      }
    }
  int index = -1;
  EXPECT_EQ(S_OK, Object(row)->FindVertexIndexByName(ZOVListValZOVBaseUnknown_var(), "Inst(", index, 0));
  EXPECT_EQ(0, index);
}

// The context key's short spelling is the context key: what the pattern reads and writes.
TEST(PatternHostNames, TheContextKeyOfThePattern) {
  NamesPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  EXPECT_EQ(ZOVKeySetPym::GetKeyPatternContext(), ZOVKeySetPym::GetKeyPatternCtxt());
  ZOVIPrtPattern_var pattern(row.get());
  ZOVISpecAttrAccess_var access(row.get());
  ASSERT_TRUE(access->HasAttribute(ZOVKeySetPym::GetKeyPatternCtxt()));
  access->SetInteger(ZOVKeySetPym::GetKeyPatternCtxt(), 4);
  int context = -1;
  EXPECT_EQ(S_OK, pattern->GetContext(context));
  EXPECT_EQ(4, context);
  EXPECT_EQ(S_OK, pattern->ModifyContext(0));
  EXPECT_EQ(0, access->GetInteger(ZOVKeySetPym::GetKeyPatternCtxt()));
}

// The factory gives a circular pattern its site, its internal shape feature and its two index
// parameters, each at 1.
TEST(PatternHostNames, ACreatedCircularPatternHasItsShapeSiteAndIndices) {
  NamesPart part;
  ZOVISpecObject_var axis = part.Plane(ZOVMathPoint(0, 0, 0), ZOVMathVector(1, 0, 0), ZOVMathVector(0, 1, 0));
  ZOVISpecObject_var circ = part.PartFactory()->CreateCircPatt(part.pocket, axis, ZOVISpecObject_var(), true, 1, 4, 0,
                                                               90, 1, 1, 0, true, false);
  ASSERT_TRUE(circ);
  ZOVISpecAttrAccess_var access(circ.get());
  ZOVISpecObject_var shape = GetHeldObject(access, ZOVKeySetPym::GetKeyCircPatternShape());
  ASSERT_TRUE(shape);
  EXPECT_TRUE(shape->IsSubTypeOf(MfShapeFeature));
  EXPECT_TRUE(GetHeldObject(access, ZOVKeySetPym::GetKeyCircPatternSite()));
  for (ZOVISpecAttrKey* key : {ZOVKeySetPym::GetKeyCircPatterni(), ZOVKeySetPym::GetKeyCircPatternj()}) {
    ZOVIVogParm_var parm(GetHeldObject(access, key).get());
    ASSERT_TRUE(parm) << key->GetNameAsChar();
    int value = -1;
    EXPECT_EQ(S_OK, parm->GetValueAsInteger(value));
    EXPECT_EQ(1, value) << key->GetNameAsChar();
    EXPECT_TRUE(ZOVISpecObject_var(parm.get())->GetFather()->IsEqual(circ.get())) << key->GetNameAsChar();
  }
  // The pattern still builds: four copies of the pocket.
  ASSERT_EQ(0, circ->Update(NULL_var));
  EXPECT_TRUE(padfix::IsValidSolid(BodyOut(circ)));
}

// The remove and the assemble are of the part library's types named as the polarities; the body
// a remove takes in is patterned as removing material.
TEST(PatternHostNames, BooleanTypesOfThePolarityRule) {
  NamesPart part;
  ZOVITeskFeatureFactory_var factory(static_cast<ZOVIContainer*>(part.Container()));
  const struct {
    const char* type;
    bool remove, assemble;
  } types[] = {{"Remove", true, false}, {"Assemble", false, true}, {"Add", false, false}, {"Intersect", false, false}};
  for (const auto& t : types) {
    ZOVISpecObject_var op = factory->InstanciateStartUp(t.type, "");
    ASSERT_TRUE(op) << t.type;
    EXPECT_EQ(t.remove, op->IsSubTypeOf(PrtRemove)) << t.type;
    EXPECT_EQ(t.assemble, op->IsSubTypeOf(PrtAssemble)) << t.type;
    EXPECT_TRUE(op->IsSubTypeOf("BooleanOperation")) << t.type;
  }

  ZOVIPrtPart_var prtPart(part.Container()->GetPart().get());
  ZOVISpecObject_var mainBody = prtPart->GetMainTool();
  ZOVISpecObject_var body = prtPart->CreateTool(MfTool);
  ASSERT_TRUE(body);
  prtPart->SetCurrentTool(body);
  part.Pad(part.RectangleSketch(20, 20, 30, 30, 10), 5);
  prtPart->SetCurrentTool(mainBody);
  ZOVIPrtBooleanFactory_var booleans(static_cast<ZOVIContainer*>(part.Container()));
  ASSERT_TRUE(booleans);
  ASSERT_TRUE(booleans->CreateRemove(mainBody, body, 0));
  ZOVDynBooleanType type = 0;
  EXPECT_EQ(0, ZOVPrtPatternServices::ComputePolarityOf(body, 200, 0, type));
  EXPECT_EQ(3, type);
}

// An item with no shape to copy: the connexity error is entered in the naming-error trace (code,
// class, the line and file of the pattern that raised it) before it fails the build.
TEST(PatternHostNames, TheConnexityErrorIsTracedBeforeItIsThrown) {
  NamesPart part;
  ZOVISpecObject_var sketchy = part.Grid(ZOVISpecObject_var(part.RectangleSketch(0, 0, 1, 1).get()), 3, 1, 20, 20);
  ZOVGNBftier::ClearRecords();
  EXPECT_EQ("nlsReportConnexityError_ERR_1001", padfix::UpdateFailure(sketchy).key);
  std::vector<ZOVGNBftier::Record> trace = ZOVGNBftier::GetRecords();
  ASSERT_EQ(1u, trace.size());
  EXPECT_EQ(13002, trace[0].code);
  EXPECT_EQ("ZOVReportConnexityError", trace[0].text);
  EXPECT_GT(trace[0].line, 0);
  EXPECT_NE(std::string::npos, trace[0].file.find("ZOVPrtPatternBase.cpp")) << trace[0].file;
  ZOVGNBftier::ClearRecords();
  EXPECT_TRUE(ZOVGNBftier::GetRecords().empty());
}

// The result-out of a feature holds its result: the object its feature-out names, whose geometry
// access lists the faces of the result. Another mode gives nothing.
TEST(PatternHostNames, TheResultOutOfAFeature) {
  NamesPart part;
  ASSERT_EQ(0, part.pocket->Update(NULL_var));
  ZOVISpecObject_var out = ZOVMfProceduralServices::GetFeatResultOut(part.pocket.get(), 0);
  ASSERT_TRUE(out);
  EXPECT_FALSE(out->IsEqual(part.pocket.get()));
  EXPECT_TRUE(out->IsEqual(ZOVIShapeInOutAccess_var(part.pocket.get())->GetFeatureOutOnCurrentContext().get()));
  ZOVListValZOVBaseUnknown_var faces;
  ASSERT_TRUE(ZOVIMfGeometryAccess_var(out.get()));
  EXPECT_EQ(BodyOut(part.pocket)->GetNbCells(2), ZOVIMfGeometryAccess_var(out.get())->GetBReps(3, faces));
  EXPECT_FALSE(ZOVMfProceduralServices::GetFeatResultOut(part.pocket.get(), 1));
  EXPECT_FALSE(ZOVMfProceduralServices::GetFeatResultOut(nullptr, 0));
}

// A face reference lists its faces as decoded faces, each giving the feature whose result carries
// it; decoded edges are no faces.
TEST(PatternHostNames, AFaceReferenceGivesItsFacesAndTheirFeature) {
  NamesPart part;
  ASSERT_EQ(0, part.pocket->Update(NULL_var));
  ZOVISpecObject_var top = ZOVMfCreateBRepNearPoint(part.pocket, ZOVMathPoint(50, 30, 10), 2);
  ZOVIMfRsur_var reference(top.get());
  ASSERT_TRUE(reference);
  ZOVListPtrZOVIRSur faces;
  ASSERT_EQ(S_OK, reference->ListRSurs(ZOVISpecObject_var(), faces));
  ASSERT_EQ(1, faces.Size());
  ZOVIRSur_var face(faces[1]);
  for (ZOVIRSur* f : faces) f->Release();
  ASSERT_TRUE(face);
  EXPECT_TRUE(face->GetFeature()->IsEqual(part.pocket.get()));
  EXPECT_EQ(ZOVIBRepAccess_var(face.get())->GetDimension(), 2);

  ZOVListValZOVBaseUnknown_var edges;
  ZOVIMfGeometryAccess_var(part.pocket.get())->GetBReps(2, edges);
  ASSERT_GT(edges.Size(), 0);
  for (const ZOVBaseUnknown_var& e : edges) EXPECT_FALSE(ZOVIRSur_var(e.get()));
}

// A positioning sketch taken by a user pattern leaves its body (deleted there, created under the
// pattern); replaced by another, it goes back, and the new one is created under the pattern.
TEST(PatternHostNames, APositioningSketchMovesWithTheViewersNotifications) {
  NamesPart part;
  auto pointSketch = [&](double u) {
    ZOVISketch_var s = part.Sketch(ZOVMathPoint(0, 0, 10));
    s->OpenEdition(0);
    const double a[2] = {u, 30};
    padfix::Draw(s)->CreatePoint(a);
    s->CloseEdition(0, 0);
    ZOVISpecObject_var sketch(s.get());
    EXPECT_EQ(0, sketch->Update(NULL_var));
    return sketch;
  };
  ZOVISpecObject_var first = pointSketch(40), second = pointSketch(70);
  ZOVISpecObject_var body = first->GetFather();
  ZOVListValZOVISpecObject_var none;
  none.Append(ZOVISpecObject_var(part.Sketch(ZOVMathPoint(0, 0, 10)).get()));
  ZOVISpecObject_var pattern = part.PartFactory()->CreateUserPatt(part.pocket, 1, none, ZOVISpecObject_var());
  ASSERT_TRUE(pattern);
  ZOVIUserPatt_var user(pattern.get());
  auto base = [](const ZOVISpecObject_var& o) { return o->GetBaseObject(); };

  gNotified.clear();
  ASSERT_EQ(1, user->SelectPositioningElement(first));
  ASSERT_TRUE(first->GetFather()->IsEqual(pattern.get()));
  ASSERT_EQ(2u, gNotified.size());
  EXPECT_EQ(ZOVModelNotification::Delete, gNotified[0].kind);
  EXPECT_EQ(base(first), gNotified[0].object);
  EXPECT_EQ(ZOVModelNotification::Create, gNotified[1].kind);
  EXPECT_EQ(base(first), gNotified[1].object);
  EXPECT_EQ(base(pattern), gNotified[1].father);

  gNotified.clear();
  ASSERT_EQ(1, user->SelectPositioningElement(second));
  EXPECT_TRUE(first->GetFather()->IsEqual(body.get()));
  EXPECT_TRUE(second->GetFather()->IsEqual(pattern.get()));
  const std::vector<std::pair<int, ZOVBaseUnknown*>> expected = {
      {ZOVModelNotification::Delete, base(first)},
      {ZOVModelNotification::Create, base(second)},
      {ZOVModelNotification::Delete, base(second)},
      {ZOVModelNotification::Create, base(second)}};
  ASSERT_EQ(expected.size(), gNotified.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(expected[k].first, gNotified[k].kind) << k;
    EXPECT_EQ(expected[k].second, gNotified[k].object) << k;
    if (gNotified[k].kind == ZOVModelNotification::Create) EXPECT_EQ(base(pattern), gNotified[k].father) << k;
  }
}

// What an object publishes, at all levels: a feature's parameters; nothing for no publisher.
TEST(PatternHostNames, PublishedChildrenByInterfaceName) {
  NamesPart part;
  ZOVIParmPublisher_var publisher(part.pocket.get());
  ASSERT_TRUE(publisher);
  ZOVListValZOVBaseUnknown_var direct, all;
  ASSERT_EQ(S_OK, publisher->GetAllChildren(nullptr, direct));
  ASSERT_GT(direct.Size(), 0);
  all.Append(ZOVBaseUnknown_var(part.plate.get()));  // appended to
  ASSERT_EQ(S_OK, ZOVVogMigrateServices::GetAllChildrenByIntfName(part.pocket.get(), nullptr, all));
  ASSERT_EQ(direct.Size() + 1, all.Size());
  for (int k = 1; k <= direct.Size(); ++k) EXPECT_EQ(direct[k]->GetBaseObject(), all[k + 1]->GetBaseObject()) << k;
  EXPECT_EQ(E_FAIL, ZOVVogMigrateServices::GetAllChildrenByIntfName(nullptr, nullptr, all));
  EXPECT_EQ(direct.Size() + 1, all.Size());
}

// A pattern whose context cannot be read answers as the host's base: no volume in a body; a volume
// in a geometrical set, its result being a solid.
TEST(PatternHostNames, WithoutContextAPatternIsAVolumeByItsPlace) {
  NamesPart part;
  ZOVISpecObject_var row = part.Grid(part.pocket, 3, 1, 20, 20);
  ASSERT_EQ(0, row->Update(NULL_var));
  ZOVIMf3DBehavior2_var behaviour(row.get());
  ASSERT_TRUE(behaviour);
  ASSERT_EQ(S_OK, ZOVISpecAttrAccess_var(row.get())->UnsetAttributeValue(ZOVKeySetPym::GetKeyPatternCtxt()));
  int context = -1;
  ASSERT_EQ(E_FAIL, ZOVIPrtPattern_var(row.get())->GetContext(context));
  EXPECT_EQ(E_FAIL, behaviour->IsAVolume());
  ZOVIPrtPart_var prtPart(part.Container()->GetPart().get());
  ZOVISpecObject_var set = prtPart->CreateTool(MfGeometricalSet);
  ASSERT_TRUE(set);
  ASSERT_EQ(S_OK, ZOVIMechanicalFeature_var(row.get())->ChangeMechanicalFather(set.get()));
  ASSERT_TRUE(padfix::IsValidSolid(BodyOut(row)));
  EXPECT_EQ(S_OK, behaviour->IsAVolume());
  ZOVIPrtPattern_var(row.get())->ModifyContext(0);
  EXPECT_EQ(E_FAIL, behaviour->IsAVolume()) << "a context read decides";
}

}  // namespace
