// The framework's extension classes register their meta-classes and rows as specified: kind, base
// meta-class, start-up types in order, and one row per interface with its creator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZOVDictionary.h"
#include "ZOVMetaClass.h"
#include "ZOVPrtAdapterInputDescription.h"
#include "ZOVPrtAdapterPatternable.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtAdapterSpecVisibleChild.h"
#include "ZOVPrtCCP.h"

// Looks extension classes up by name and compares what the dictionary holds for them with an
// expected table: kind, base class, start-up types, framework name and rows. LateTypes turns a
// meta-class's type list into strings, and HasRow searches the rows by creator name; the first
// test combines both for each table entry. The other two tests cover the conditional row, whose
// precondition is the extern "C" function declared here, and the adapter bases, which must own no
// row. No feature is created: the tests read what registration left behind, so they need no
// fixture and no order among themselves.
extern "C" int ShapeGenerCopyBehaviorCond(ZOVBaseUnknown* iObject);

namespace {

struct ClassRows {
  // One expected registration. The order of types counts, because it is compared as a sequence;
  // the order of creators does not, but their number does.
  const char* cls;
  // Numeric value of GetTypeOfClass(). ShapeExtensionsTest.cpp checks some of the same classes by
  // constant: 2 is ZOVKindDataExtension, 3 ZOVKindCodeExtension and 4 ZOVKindBOAImplementation.
  int kind;
  const char* base;
  std::vector<const char*> types;
  std::vector<const char*> creators;
};

std::vector<std::string> LateTypes(ZOVMetaClass* iMeta) {
  // Names are copied into std::string so that the later comparison is by text; comparing const
  // char* would compare addresses.
  std::vector<std::string> names;
  for (ZOVMetaClass* t : iMeta->GetLateTypes()) names.push_back(t->IsA());
  return names;
}

bool HasRow(const char* iCreator, const char* iClass) {
  // The first row with this creator name decides: if it belongs to another class or its flag is
  // not 1, the answer is false even when a later row would match.
  for (const ZOVDictionaryRow& row : ZOVDictionary::Rows())
    if (row.creatorName == iCreator) return std::string(row.implementation->IsA()) == iClass && row.flag == 1;
  return false;
}

TEST(FrameworkRegistration, ClassesAndRowsAsSpecified) {
  // A new interface on one of these classes needs its creator added here, since the row count is
  // compared as well as the names.
  const std::vector<ClassRows> table = {
      {"ZOVPrtShape3DBehaviorExt", 4, "ZOVMf3DBehaviorImpl", {"MechanicalShapeFeature"},
       {"CreateBOAZOVIMf3DBehaviorZOVPrtShape3DBehaviorExt"}},
      {"ZOVPrtCharactGeomElemExt", 4, "ZOVICharacteristicGeomElem", {"Stiffener", "Sweep", "Hole"},
       {"CreateBOAZOVICharacteristicGeomElemZOVPrtCharactGeomElemExt"}},
      {"ZOVPrtDraftCharactGeomElemExt", 4, "ZOVICharacteristicGeomElem", {"Draft"},
       {"CreateBOAZOVICharacteristicGeomElemZOVPrtDraftCharactGeomElemExt"}},
      {"ZOVPrtShapeCharactGeomElemExt", 4, "ZOVICharacteristicGeomElem", {"MechanicalShapeFeature"},
       {"CreateBOAZOVICharacteristicGeomElemZOVPrtShapeCharactGeomElemExt"}},
      {"ZOVPrtShapeFeatureExt", 2, "ZOVMfSolidGeom", {"MechanicalShapeFeature"},
       {"CreateTIEZOVI3DGeometricalElementZOVPrtShapeFeatureExt", "CreateTIEZOVIGeometricalElementZOVPrtShapeFeatureExt",
        "CreateTIEZOVIMechanicalCCPZOVPrtShapeFeatureExt",
        "CreateTIEZOVIMechanicalFeatureZOVPrtShapeFeatureExt", "CreateTIEZOVIMfActivityRestoreZOVPrtShapeFeatureExt",
        "CreateTIEZOVIMfGeomZOVPrtShapeFeatureExt", "CreateTIEZOVIMfScopeAccessZOVPrtShapeFeatureExt",
        "CreateTIEZOVIMmiMechanicalFeatureZOVPrtShapeFeatureExt",
        "CreateTIEZOVIMmiUseGeometricalElementZOVPrtShapeFeatureExt",
        "CreateTIEZOVIShapeFeaturePropertiesZOVPrtShapeFeatureExt",
        "CreateTIEZOVIShapeFeaturePropertiesProZOVPrtShapeFeatureExt",
        "CreateTIEZOVISlaveGeometryZOVPrtShapeFeatureExt", "CreateTIEZOVISpecObjectZOVPrtShapeFeatureExt"}},
      {"ZOVPrtShapeFeatureTypeExt", 4, "ZOVILudFeatureType", {"MechanicalShapeFeature"},
       {"CreateBOAZOVILudFeatureTypeZOVPrtShapeFeatureTypeExt"}},
      {"ZOVPrtShapeInOutAccessExt", 3, "ZOVBaseUnknown", {"MechanicalShapeFeature"},
       {"CreateTIEZOVIShapeInOutAccessZOVPrtShapeInOutAccessExt"}},
      {"ZOVPrtShapeInOutPlugsExt", 3, "ZOVBaseUnknown", {"MechanicalShapeFeature"},
       {"CreateTIEZOVIShapeInOutPlugsZOVPrtShapeInOutPlugsExt"}},
      {"ZOVPrtShapeUpdExt", 4, "ZOVIShapeUpdate", {"MechanicalShapeFeature"},
       {"CreateBOAZOVIShapeUpdateZOVPrtShapeUpdExt"}},
      {"ZOVEMbiUpdateDataCollectorPrtShape", 2, "ZOVIMbiUpdateDataCollector",
       {"Trim", "ThickSurface", "Shell", "RemoveFace", "FaceFillet"},
       {"CreateBOAZOVIMbiUpdateDataCollectorZOVEMbiUpdateDataCollectorPrtShape"}},
      {"ZOVPrtShapeProcViewExt", 3, "ZOVBaseUnknown", {"MechanicalShapeFeature"},
       {"CreateTIEZOVIMfProcViewZOVPrtShapeProcViewExt", "CreateTIEZOVIPrtProceduralViewZOVPrtShapeProcViewExt"}},
      {"ZOVEMmiGenerCopyBehaviorMirrorPattern", 2, "ZOVMmrGenerCopyBehaviorAdapter",
       {"Mirror", "RectPattern", "CircPattern", "UserPattern"},
       {"CreateBOAZOVIMmiGenerCopyBehaviorZOVEMmiGenerCopyBehaviorMirrorPattern"}},
      {"ZOVEMmiGenerCopyBehaviorShape", 2, "ZOVMmrGenerCopyBehaviorAdapter", {"SewSurface", "CloseSurface", "Split"},
       {"CreateBOAZOVIMmiGenerCopyBehaviorZOVEMmiGenerCopyBehaviorShape"}},
      {"ZOVEFbdImportShape", 2, "ZOVIFbdImportMigration",
       {"SewSurface", "CloseSurface", "Split", "Mirror", "RectPattern", "CircPattern", "UserPattern"},
       {"CreateBOAZOVIFbdImportMigrationZOVEFbdImportShape"}},
      {"ZOVPrtShapeReplaceInverse", 4, "ZOVIPartReplaceInverse",
       {"Fillet", "CloseSurface", "ThickSurface", "BooleanOperation", "Chamfer", "Draft", "Shell", "CircPattern",
        "RectPattern", "UserPattern", "SewSurface", "Thickness", "AutoFillet", "RemoveFace"},
       {"CreateBOAZOVIPartReplaceInverseZOVPrtShapeReplaceInverse"}},
      {"ZOVPrtShapeSpecNavigatorExt", 4, "ZOVISpecNavigator", {"MechanicalShapeFeature"},
       {"CreateBOAZOVISpecNavigatorZOVPrtShapeSpecNavigatorExt"}},
      {"ZOVPrtShapeUtilities", 4, "ZOVIShapeUtilities",
       {"Draft", "Fillet", "CloseSurface", "ThickSurface", "BooleanOperation", "LudDraft", "Shell", "CircPattern",
        "RectPattern", "UserPattern", "SewSurface", "AutoFillet", "Thickness", "AutoDraft", "RemoveFace", "Chamfer",
        "Defeaturing", "Align", "Split"},
       {"CreateBOAZOVIShapeUtilitiesZOVPrtShapeUtilities"}},
  };
  for (const ClassRows& c : table) {
    SCOPED_TRACE(c.cls);
    ZOVMetaClass* meta = fct_LookupMetaObject(c.cls);
    // ASSERT leaves the whole test, not just this turn, so the entries after an unregistered class
    // go unchecked in that run. It also keeps the calls on meta below from using a null pointer.
    ASSERT_NE(nullptr, meta);
    EXPECT_EQ(c.kind, meta->GetTypeOfClass());
    ASSERT_NE(nullptr, meta->GetBaseMetaObject());
    EXPECT_STREQ(c.base, meta->GetBaseMetaObject()->IsA());
    EXPECT_STREQ("PymFeature", meta->GetFWname());
    // Vector equality covers length, content and order, so a start-up type that is added, dropped
    // or moved fails here.
    EXPECT_EQ(std::vector<std::string>(c.types.begin(), c.types.end()), LateTypes(meta));
    for (const char* creator : c.creators) EXPECT_TRUE(HasRow(creator, c.cls)) << creator;
    // HasRow proves that the expected rows exist; this count proves that there are no others.
    // ZOVPrtShapeFeatureExt, for example, lists 13 creators and must own exactly 13 rows.
    int rows = 0;
    for (const ZOVDictionaryRow& row : ZOVDictionary::Rows())
      if (row.implementation == meta) ++rows;
    EXPECT_EQ((int)c.creators.size(), rows);
  }
}

TEST(FrameworkRegistration, ConditionalRowOfTheMirrorAndPatternBehaviour) {
  // Counted rather than stopped at the first match, so that a second registration of the same
  // condition fails too.
  int found = 0;
  for (const ZOVConditionalRow& row : ZOVDictionary::ConditionalRows())
    if (row.implementationOrType == "ZOVEMmiGenerCopyBehaviorMirrorPattern") {
      ++found;
      EXPECT_EQ("ZOVIMmiGenerCopyBehavior", row.interfaceName);
      EXPECT_EQ("ShapeGenerCopyBehaviorCond", row.preconditionName);
      // Compares function addresses: a row with the right precondition name but bound to another
      // function would fail.
      EXPECT_EQ(&ShapeGenerCopyBehaviorCond, row.precondition);
    }
  EXPECT_EQ(1, found);
}

TEST(FrameworkRegistration, AdapterBasesHaveNoRowOfTheirOwn) {
  for (ZOVMetaClass* meta : {ZOVPrtAdapterInputDescription::MetaObject(), ZOVPrtAdapterShapeFeatureProperties::MetaObject(),
                              ZOVPrtAdapterSpecVisibleChild::MetaObject(), ZOVPrtAdapterPatternable::MetaObject(),
                              ZOVPrtCCP::MetaObject()}) {
    // A null meta would make the loop below prove nothing, since it could differ from each row's
    // class without the adapter being registered.
    ASSERT_NE(nullptr, meta);
    SCOPED_TRACE(meta->IsA());
    EXPECT_STREQ("PymFeature", meta->GetFWname());
    // Compares with the class that implements the row, so rows of classes derived from these bases
    // do not disturb the check.
    for (const ZOVDictionaryRow& row : ZOVDictionary::Rows()) EXPECT_NE(meta, row.implementation);
  }
}

}  // namespace
