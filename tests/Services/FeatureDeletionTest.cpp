// Whether a feature of the main body may be deleted with others (the body must not start by
// removing material), and the conversion of a feature to datum features.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ZOVClassMacros.h"
#include "ZOVIDescendants.h"
#include "ZOVILudDatum.h"
#include "ZOVIModelEvents.h"
#include "ZOVIPrtPart.h"
#include "ZOVITeskFeatureFactory.h"
#include "ZOVPadFixture.h"
#include "ZOVPrtFeatureServices.h"

using namespace padfix;

namespace {

// A part whose main body holds pads ('+') and pockets ('-') on one block each, in order.
struct Sequence : PadPart {
  explicit Sequence(const std::string& iKinds) {
    for (size_t i = 0; i < iKinds.size(); ++i) {
      ZOVISketch_var s = RectangleSketch(20.0 * i, 0, 20.0 * i + 10, 10);
      features.push_back(iKinds[i] == '+' ? Pad(s, 5) : Pocket(s, 5));
    }
  }
  int CanDelete(size_t iFeature, const std::vector<size_t>& iWith) {
    ZOVListValZOVBaseUnknown_var deleted;
    for (size_t i : iWith) deleted.Append(ZOVBaseUnknown_var(features[i].get()));
    int answer = -1;
    EXPECT_EQ(CanHixFeatureBeDeleted(deleted, features[iFeature], answer), S_OK);
    return answer;
  }
  std::vector<ZOVISpecObject_var> features;
};

// A feature that converts to two datum features (sketches), or fails to when told.
bool g_datumsFail = false;
class TstDatumExt : public virtual ZOVILudDatum {
  ZOVDeclareClass;

 public:
  HRESULT ConvertToDatums(ZOVListValZOVISpecObject_var*& oDatums, int) override {
    oDatums = nullptr;
    if (g_datumsFail) return E_FAIL;
    ZOVISpecObject_var self(GetImpl());
    ZOVITeskFeatureFactory_var factory(self->GetFeatContainer().get());
    oDatums = new ZOVListValZOVISpecObject_var;
    for (int i = 0; i < 2; ++i) oDatums->Append(factory->InstanciateStartUp("Sketch", ""));
    return S_OK;
  }
};
ZOVImplementClass(TstDatumExt, CodeExtension, ZOVBaseUnknown, "Pocket");
ZOVImplementBOA(ZOVILudDatum, TstDatumExt);

// Model events of the pads: the notifications dispatched to them.
std::vector<std::pair<int, ZOVBaseUnknown*>> g_padEvents;
class TstPadEvents : public virtual ZOVIModelEvents {
  ZOVDeclareClass;

 public:
  HRESULT DispatchModify(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchDelete(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT DispatchRemoveConstraint(ZOVBaseUnknown*) override { return S_OK; }
  HRESULT Dispatch(ZOVModelNotification& iNotification) override {
    ZOVBaseUnknown* object = iNotification.GetObject();
    g_padEvents.emplace_back(iNotification.GetKind(), object ? object->GetBaseObject() : nullptr);
    return S_OK;
  }
};
ZOVImplementClass(TstPadEvents, CodeExtension, ZOVBaseUnknown, "Pad");
ZOVImplementBOA(ZOVIModelEvents, TstPadEvents);

}  // namespace

TEST(FeatureDeletion, TheMainBodyMayNotBeLeftStartingWithARemoval) {
  struct Case {
    const char* kinds;
    size_t feature;
    std::vector<size_t> with;
    int answer;
  } cases[] = {
      {"+-", 0, {0}, 0},        // the pocket would head the body
      {"+-", 0, {0, 1}, 1},     // the whole body goes
      {"+-", 1, {1}, 1},        // the pad stays first
      {"++-", 0, {0}, 1},       // the second pad heads the body
      {"++-", 1, {0, 1}, 0},    // both pads go with the second: the pocket heads it
      {"++-", 1, {0}, 0},       // the same when the list leaves out the feature itself
      {"+", 0, {0}, 1},         // a body of one feature
      {"+--", 0, {0, 1}, 0},    // the second pocket heads it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kinds) + " feature " + std::to_string(c.feature));
    Sequence part(c.kinds);
    EXPECT_EQ(part.CanDelete(c.feature, c.with), c.answer);
  }
}

TEST(FeatureDeletion, AFeatureOutsideTheMainBodyOrWithoutFatherMayGo) {
  Sequence part("+-");
  ZOVIPrtPart_var prt(static_cast<ZOVBaseUnknown*>(part.Container()->GetPart().get()));
  ZOVISpecObject_var body = prt->CreateTool("MechanicalTool");
  ZOVISpecObject_var pad = part.features[0];
  ZOVIDescendants_var(prt->GetMainTool().get())->RemoveChild(pad.get());
  int answer = -1;
  EXPECT_EQ(CanHixFeatureBeDeleted(ZOVListValZOVBaseUnknown_var(), pad, answer), S_OK);
  EXPECT_EQ(answer, 1);  // no father
  ZOVIDescendants_var(body.get())->AddChild(pad.get());
  answer = -1;
  ZOVListValZOVBaseUnknown_var deleted;
  deleted.Append(ZOVBaseUnknown_var(pad.get()));
  EXPECT_EQ(CanHixFeatureBeDeleted(deleted, pad, answer), S_OK);
  EXPECT_EQ(answer, 1);  // another body
  EXPECT_EQ(CanHixFeatureBeDeleted(deleted, ZOVISpecObject_var(), answer), S_OK);
  EXPECT_EQ(answer, 1);
}

TEST(FeatureDeletion, ConversionToDatumsChangesNothingUnlessItCanComplete) {
  Sequence part("+-");
  ZOVIPrtPart_var prt(static_cast<ZOVBaseUnknown*>(part.Container()->GetPart().get()));
  ZOVISpecObject_var set = prt->CreateTool("GeometricalSet");
  ASSERT_TRUE(set);
  ZOVISpecObject_var pad = part.features[0], pocket = part.features[1];
  ZOVIDescendants_var setChildren(set.get());
  const int before = setChildren->GetChildrenCount();

  EXPECT_EQ(ConvertToDatum(pad, set), E_FAIL);  // no datums to give
  EXPECT_TRUE(pad->GetFather());
  EXPECT_EQ(ConvertToDatum(pocket, prt->GetMainTool()), E_FAIL);  // a body is no geometrical set
  EXPECT_TRUE(pocket->GetFather());
  g_datumsFail = true;
  EXPECT_EQ(ConvertToDatum(pocket, set), E_FAIL);
  g_datumsFail = false;
  EXPECT_TRUE(pocket->GetFather());
  EXPECT_EQ(setChildren->GetChildrenCount(), before);

  EXPECT_EQ(ConvertToDatum(pocket, set), S_OK);
  EXPECT_FALSE(pocket->GetFather());
  EXPECT_EQ(setChildren->GetChildrenCount(), before + 2);

  // Neither has a dimension display to refresh; removing constraints always answers S_OK.
  EXPECT_EQ(ZOVPrtFeatureServices::UpdateFeatDim(ZOVBaseUnknown_var(pad.get())), E_FAIL);
  g_padEvents.clear();
  EXPECT_EQ(ZOVPrtFeatureServices::RemoveFeatConstraint(ZOVBaseUnknown_var(pad.get())), S_OK);
  EXPECT_EQ(ZOVPrtFeatureServices::RemoveFeatConstraint(ZOVBaseUnknown_var(pocket.get())), S_OK);  // no events
  EXPECT_EQ(ZOVPrtFeatureServices::RemoveFeatConstraint(ZOVBaseUnknown_var()), S_OK);
  // The pad's model events received one constraint removal, of the pad.
  ASSERT_EQ(1u, g_padEvents.size());
  EXPECT_EQ(ZOVModelNotification::RemoveConstraint, g_padEvents[0].first);
  EXPECT_EQ(pad->GetBaseObject(), g_padEvents[0].second);
}
