// Applicative attributes of faces (named knowledge parameters kept with face cells) and their report
// from a patterned user feature's faces onto the faces of the pattern's copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVHoleFixture.h"
#include "ZOVIDescendants.h"
#include "ZOVIMfBRep.h"
#include "ZOVIMfGeometryAccess.h"
#include "ZOVIPrtPattern.h"
#include "ZOVIVogParmFactory.h"
#include "ZOVMfProcReport.h"
#include "ZOVMmrApplicativeAttributes.h"
#include "ZOVPatternPlanesFixture.h"
#include "ZOVPrtPatternServices.h"
#include "ZOVPrtSwitches.h"

namespace {

struct AttrPart : pattfix::WithPlanes<holefix::HolePart> {
  AttrPart() : pattfix::WithPlanes<holefix::HolePart>(60, 10) {}
  ZOVIVogParm_var Real(const char* iName, double iValue) {
    return ZOVIVogParmFactory_var(static_cast<ZOVIContainer*>(Container()))->CreateReal(iName, iValue);
  }
};

ZOVListValZOVBaseUnknown_var Faces(const ZOVISpecObject_var& iFeature) {
  ZOVListValZOVBaseUnknown_var faces;
  if (ZOVIMfGeometryAccess_var geometry = ZOVIMfGeometryAccess_var(iFeature.get())) geometry->GetBReps(3, faces);
  return faces;
}

std::string Name(const ZOVBaseUnknown_var& iFace) { return ZOVIBRepAccess_var(iFace.get())->GetCellName().str(); }

// The names of the face's attributes, joined ("" without any).
std::string Attributes(const ZOVBaseUnknown_var& iFace) {
  ZOVListValZOVBaseUnknown_var one;
  one.Append(iFace);
  std::vector<ZOVListValZOVUnicodeString> names;
  std::vector<ZOVListValZOVBaseUnknown_var> values;
  EXPECT_EQ(S_OK, ZOVMmrApplicativeAttributes::GetAttributesOnFaces(one, names, values));
  std::string joined;
  for (const ZOVUnicodeString& n : names.at(0)) joined += (joined.empty() ? "" : ",") + n.str();
  return joined;
}

HRESULT Set(const ZOVBaseUnknown_var& iFace, const std::vector<std::pair<std::string, ZOVIVogParm_var>>& iValues) {
  ZOVListValZOVBaseUnknown_var one;
  one.Append(iFace);
  std::vector<ZOVListValZOVUnicodeString> names(1);
  std::vector<ZOVListValZOVBaseUnknown_var> values(1);
  for (const auto& [n, v] : iValues) {
    names[0].Append(ZOVUnicodeString(n.c_str()));
    values[0].Append(ZOVBaseUnknown_var(v.get()));
  }
  return ZOVMmrApplicativeAttributes::SetAttributesOnFaces(one, names, values, ZOVRawCollint());
}

// The user feature holds as its result (or own shape) the hole's result or own shape, named from the
// hole (the platform builds no user feature's result itself).
void Hold(const ZOVISpecObject_var& iUser, const ZOVISpecObject_var& iHole, int iAs, int iFrom) {
  ZOVMfProcReportExt* report = ZOVMfProcReportExt::Of(iUser.get());
  ZOVListValZOVBaseUnknown_var objects;
  ZOVListValZOVUnicodeString keys;
  objects.Append(ZOVBaseUnknown_var(iHole.get()));
  keys.Append(MfKeyNone);
  EXPECT_EQ(S_OK, report->Create(objects, keys, 1, nullptr));
  EXPECT_EQ(S_OK, report->Store(ZOVMfNaming::GetBody(iHole.get(), iFrom), iAs, 1, nullptr));
}

ZOVISpecObject_var NewUserFeature(AttrPart& iPart) {
  ZOVISpecObject_var user = iPart.Instanciate("UdfFeatureUser");
  ZOVIDescendants_var(iPart.block->GetFather().get())->AddChild(user.get());
  return user;
}

// A user feature whose result is the hole's own shape: its faces keep the hole's names.
ZOVISpecObject_var UserFeatureOf(AttrPart& iPart, const ZOVISpecObject_var& iHole) {
  ZOVISpecObject_var user = NewUserFeature(iPart);
  Hold(user, iHole, MfResultReport, MfShapeReport);
  return user;
}

// A hole copied three times along X, and the user feature standing for the hole.
struct ReportPart : AttrPart {
  ZOVISpecObject_var hole = Hole(5, 5);
  ZOVISpecObject_var pattern = Grid(hole, 3, 1, 10, 10);
  ZOVISpecObject_var User() { return UserFeatureOf(*this, hole); }
};

bool IsHoleFace(const std::string& iName, const std::string& iHole) {
  return iName.find(iHole + ":Lateral") != std::string::npos;
}

}  // namespace

// Attributes stay with the face cells: read back as written, seen through every access to the same
// cell, removed by empty lists; bad lists write nothing.
TEST(PatternFaceAttributes, KeptWithTheFaceCells) {
  AttrPart part;
  ZOVISpecObject_var hole = part.Hole(5, 5);
  ASSERT_EQ("", holefix::UpdateKey(hole));
  ZOVListValZOVBaseUnknown_var faces = Faces(hole);
  ASSERT_GT(faces.Size(), 2);
  EXPECT_EQ("", Attributes(faces[1]));
  ASSERT_EQ(S_OK, Set(faces[1], {{"Finish", part.Real("Finish", 0.8)}, {"Colour", part.Real("Colour", 3)}}));
  EXPECT_EQ("Finish,Colour", Attributes(faces[1]));
  EXPECT_EQ("", Attributes(faces[2]));
  EXPECT_EQ("Finish,Colour", Attributes(Faces(hole)[1])) << "a new access to the same cell";

  std::vector<ZOVListValZOVUnicodeString> names(1);
  std::vector<ZOVListValZOVBaseUnknown_var> values(1);
  names[0].Append("Alone");
  ZOVListValZOVBaseUnknown_var one;
  one.Append(faces[2]);
  EXPECT_EQ(E_INVALIDARG, ZOVMmrApplicativeAttributes::SetAttributesOnFaces(one, names, values, ZOVRawCollint()))
      << "a name without value";
  EXPECT_EQ("", Attributes(faces[2]));
  ZOVListValZOVBaseUnknown_var notFaces;
  notFaces.Append(ZOVBaseUnknown_var(hole.get()));
  EXPECT_EQ(E_INVALIDARG, ZOVMmrApplicativeAttributes::GetAttributesOnFaces(notFaces, names, values));
  EXPECT_TRUE(names.empty());

  ASSERT_EQ(S_OK, Set(faces[1], {}));
  EXPECT_EQ("", Attributes(faces[1]));
}

// The report: a face attribute on the user feature's hole face is found on every instance's face;
// the other faces keep what they had.
TEST(PatternFaceAttributes, ReportedOnEveryInstanceFace) {
  ReportPart part;
  ASSERT_EQ("", holefix::UpdateKey(part.pattern));
  ZOVISpecObject_var hole = part.hole, pattern = part.pattern, user = part.User();
  const std::string h = "#" + std::to_string(ZOVMfProcReportExt::Of(hole.get())->GetNamingIdentifier());
  ZOVIVogParm_var finish = part.Real("Finish", 0.8);
  int marked = 0;
  for (const ZOVBaseUnknown_var& f : Faces(user))
    if (IsHoleFace(Name(f), h)) {
      ++marked;
      ASSERT_EQ(S_OK, Set(f, {{"Finish", finish}}));
    }
  ASSERT_GT(marked, 0);
  // A face of the pattern that comes from no face of the user feature keeps its attributes.
  ZOVListValZOVBaseUnknown_var before = Faces(pattern);
  ASSERT_GT(before.Size(), 0);
  ASSERT_FALSE(IsHoleFace(Name(before[1]), h));
  ZOVIVogParm_var paint = part.Real("Paint", 2);
  ASSERT_EQ(S_OK, Set(before[1], {{"Paint", paint}}));

  EXPECT_EQ(E_FAIL, ZOVPrtPatternServices::ReportAttributeOnPatternFace(user, pattern));
  int instances = 0, copies = 0;
  for (const ZOVBaseUnknown_var& f : Faces(pattern)) {
    const std::string name = Name(f);
    if (!IsHoleFace(name, h) && name.find(":Inst(") == std::string::npos) {
      EXPECT_EQ(ZOVMfNaming::Designates(Name(before[1]), name) ? "Paint" : "", Attributes(f)) << name;
      continue;
    }
    ++instances;
    copies += name.find(":Inst(") != std::string::npos;
    EXPECT_EQ("Finish", Attributes(f)) << name;
  }
  EXPECT_GT(copies, 0);
  EXPECT_GT(instances, copies) << "the item's own place too";
  // The value reported is the knowledge parameter itself.
  std::vector<ZOVListValZOVUnicodeString> names;
  std::vector<ZOVListValZOVBaseUnknown_var> values;
  ZOVListValZOVBaseUnknown_var all = Faces(pattern);
  ASSERT_EQ(S_OK, ZOVMmrApplicativeAttributes::GetAttributesOnFaces(all, names, values));
  for (size_t k = 0; k < values.size(); ++k)
    for (const ZOVBaseUnknown_var& v : values[k])
      EXPECT_TRUE(v.get() == ZOVBaseUnknown_var(finish.get()).get() || v.get() == ZOVBaseUnknown_var(paint.get()).get());
}

// The checks: E_INVALIDARG when it does not apply, E_FAIL once it ran (through a chain of patterns
// down to the user feature too).
TEST(PatternFaceAttributes, ReportChecks) {
  ReportPart part;
  ASSERT_EQ("", holefix::UpdateKey(part.pattern));
  ZOVISpecObject_var hole = part.hole, pattern = part.pattern, user = part.User();
  ZOVISpecObject_var ofUser = part.Grid(user, 2, 1, 10, 10);
  ZOVISpecObject_var ofPatternOfUser = part.Grid(ofUser, 1, 2, 10, 10);
  ZOVIPrtPattern_var query(pattern.get());
  struct Case {
    const char* what;
    ZOVISpecObject_var item, pattern;
    HRESULT expected;
  } cases[] = {
      {"no item", ZOVISpecObject_var(), pattern, E_INVALIDARG},
      {"no pattern", user, ZOVISpecObject_var(), E_INVALIDARG},
      {"an item that is no user feature", hole, pattern, E_INVALIDARG},
      {"a pattern feature that is no pattern", user, hole, E_INVALIDARG},
      {"a user feature", user, pattern, E_FAIL},
      {"a pattern of a pattern of a user feature", ofPatternOfUser, pattern, E_FAIL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.expected, ZOVPrtPatternServices::ReportAttributeOnPatternFace(c.item, c.pattern));
  }
  ZOVSetPrtSwitch(ZOVSwitch_prt_report_attribute_pattern, 1);
  EXPECT_EQ(E_INVALIDARG, ZOVPrtPatternServices::ReportAttributeOnPatternFace(user, pattern)) << "the switch";
  ZOVSetPrtSwitch(ZOVSwitch_prt_report_attribute_pattern, 0);
  ASSERT_EQ(S_OK, query->ModifyContext(1));
  EXPECT_EQ(E_INVALIDARG, ZOVPrtPatternServices::ReportAttributeOnPatternFace(user, pattern)) << "context 1";
  ASSERT_EQ(S_OK, query->ModifyContext(0));
  if (query->SetDesignIntent(1) == 1) {
    EXPECT_EQ(E_INVALIDARG, ZOVPrtPatternServices::ReportAttributeOnPatternFace(user, pattern)) << "design intent";
  }
  query->SetDesignIntent(0);
  ZOVPrtPatternServices::SetOrUnSetGenerToolOnTheFly(pattern, 1);
  ASSERT_EQ(1, query->GetIfPatternOfList());
  EXPECT_EQ(E_INVALIDARG, ZOVPrtPatternServices::ReportAttributeOnPatternFace(user, pattern)) << "a pattern of a list";
}


// The faces of another feature's result a face is related to: by name alone the same faces (kept or
// modified), through the journal also the faces a copy was made from.
TEST(PatternFaceAttributes, CopiesAreRelatedThroughTheirSources) {
  ReportPart part;
  ASSERT_EQ("", holefix::UpdateKey(part.pattern));
  const std::string h = "#" + std::to_string(ZOVMfProcReportExt::Of(part.hole.get())->GetNamingIdentifier());
  int copies = 0;
  for (const ZOVBaseUnknown_var& f : Faces(part.pattern)) {
    ZOVIBRepAccess_var face(f.get());
    const std::string name = Name(f);
    ZOVListValZOVBaseUnknown_var same, through;
    face->GetRelatedAccesses(part.hole, 0, same);
    face->GetRelatedAccesses(part.hole, 1, through);
    if (name.find(":Inst(") == std::string::npos) {
      EXPECT_GT(same.Size(), 0) << name;
      continue;
    }
    ++copies;
    EXPECT_EQ(0, same.Size()) << name;
    ASSERT_GT(through.Size(), 0) << name;
    for (const ZOVBaseUnknown_var& a : through) {
      EXPECT_TRUE(IsHoleFace(Name(a), h)) << name << " from " << Name(a);
      EXPECT_TRUE(ZOVIBRepAccess_var(a.get())->GetFeature()->IsEqual(part.hole.get()));
    }
  }
  EXPECT_GE(copies, 2) << "the hole's face on two copies";
}

// Through the pattern's build: the attributes of the user feature's faces are on the hole's face of
// every instance after the update of a pattern of the user feature (with the switch, on none: the
// pattern's faces are new cells).
TEST(PatternFaceAttributes, ReportedByThePatternBuild) {
  for (int off : {0, 1}) {
    SCOPED_TRACE(off ? "switch set" : "switch not set");
    ZOVSetPrtSwitch(ZOVSwitch_prt_report_attribute_pattern, off);
    AttrPart part;
    ZOVISpecObject_var hole = part.Hole(5, 5);
    ASSERT_EQ("", holefix::UpdateKey(hole));
    // The user feature's own shape is the hole's, its result the hole's result.
    ZOVISpecObject_var user = NewUserFeature(part);
    for (int type : {MfShapeReport, MfResultReport}) Hold(user, hole, type, type);
    const std::string h = "#" + std::to_string(ZOVMfProcReportExt::Of(hole.get())->GetNamingIdentifier());
    ZOVIVogParm_var finish = part.Real("Finish", 0.8);
    for (const ZOVBaseUnknown_var& f : Faces(user)) {
      if (!IsHoleFace(Name(f), h)) continue;
      ASSERT_EQ(S_OK, Set(f, {{"Finish", finish}}));
    }
    ZOVISpecObject_var pattern = part.Grid(user, 3, 1, 10, 10);
    ASSERT_EQ("", holefix::UpdateKey(pattern));
    int holeFaces = 0, marked = 0;
    for (const ZOVBaseUnknown_var& f : Faces(pattern)) {
      holeFaces += IsHoleFace(Name(f), h);
      marked += Attributes(f) == "Finish";
      if (!IsHoleFace(Name(f), h)) {
        EXPECT_EQ("", Attributes(f)) << Name(f);
      }
    }
    EXPECT_GE(holeFaces, 3) << "the item and two copies";
    EXPECT_EQ(off ? 0 : holeFaces, marked);
  }
  ZOVSetPrtSwitch(ZOVSwitch_prt_report_attribute_pattern, 0);
}
