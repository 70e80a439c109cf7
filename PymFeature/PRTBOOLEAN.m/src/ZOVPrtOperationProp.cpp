// Shape-feature properties of the boolean operations between bodies: their polarity, and the trim's
// face selections as its B-rep specifications.
#include "ZOVIMechanicalTool.h"
#include "ZOVIMmiUseMfBRep.h"
#include "ZOVIPrtBooleanOperation.h"
#include "ZOVIBooleanOperation.h"
#include "ZOVIShapeFeaturePropertiesPro.h"
#include "ZOVMechModNames.h"
#include "ZOVMecModServices.h"
#include "ZOVMfAlgoConfigServices.h"
#include "ZOVPrtConfigurationHolder.h"
#include "ZOVPrtOperationServices.h"
#include "ZOVPrtAdapterShapeFeatureProperties.h"
#include "ZOVPrtBooleanNames.h"
#include "ZOVSoftwareConfiguration.h"

class ZOVPrtOperationProp : public ZOVPrtAdapterShapeFeatureProperties {
  ZOVDeclareClass;

 public:
  int IsAContextualFeature() override { return 0; }
  int IsAFreeFormFeature() override { return 0; }

  // Works in two stages: the type of the operation, its modification level and sometimes its tool
  // give a polarity, then an empty tool body may reset it to none.
  ZOVUnicodeString GetPolarity() override {
    ZOVISpecObject_var spec(GetImpl());
    if (!spec) return PrtNone;
    ZOVPrtConfigurationHolder config(ZOVMfAlgoConfigServices::GetConfiguration(spec));
    // Without a configuration each level reads as 0, so the level-dependent rules below do not
    // apply.
    auto level = [&](const char* iModification) { return config ? config->GetModificationLevel(iModification) : 0; };
    ZOVIBooleanOperation_var boolean(GetImpl());
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    // When the interface is missing the operation is treated as thin, which keeps the fixed
    // polarity of add and remove.
    bool thin = boolean ? boolean->IsUnderThinPart() : true;
    int context = operation ? operation->GetContext() : 0;
    ZOVUnicodeString polarity = PrtNone;
    if (spec->IsSubTypeOf(strAdd)) {
      polarity = PrtAdd;
      // Only level 201 exactly, in context 0 and outside a thin part, lets the tool decide; at
      // level 200 an add stays an add.
      if (level(ModifAddID) == 201 && !thin && context == 0) polarity = ToolPolarity(operation);
    } else if (spec->IsSubTypeOf(strAssemble)) {
      // Below level 1 the polarity comes from the operation found for the tool body, and stays
      // none if there is none. From level 1 on, the tool itself is asked.
      if (!config || level(ModifAssembleID) < 1) {
        ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
        ZOVIMechanicalTool_var mechanical(tool.get());
        ZOVIShapeFeatureProperties_var consumer(
            mechanical && ZOVMecModServices::IsASolidTool(tool) ? GetBooleanOperationOfSolidTool(mechanical).get() : nullptr);
        if (consumer) polarity = consumer->GetPolarity();
      } else {
        polarity = ToolPolarity(operation);
      }
    } else if (spec->IsSubTypeOf(PrtIntersect) || spec->IsSubTypeOf(PrtTrim)) {
      polarity = PrtAdd;
    } else if (spec->IsSubTypeOf(strRemove)) {
      polarity = PrtRemove;
      if (level(ModifRemoveID) == 201 && !thin && context == 0) {
        ZOVUnicodeString tool = ToolPolarity(operation);
        // Removing inverts the tool: a tool that removes material adds it here, and one that adds
        // removes it. Other polarities, such as none, pass unchanged.
        polarity = tool == PrtRemove ? ZOVUnicodeString(PrtAdd) : tool == PrtAdd ? ZOVUnicodeString(PrtRemove) : tool;
      }
    }
    // At most the level matching the operation's own type is non-zero, so intersect and trim give
    // three zeros and skip the empty-body test.
    int add = spec->IsSubTypeOf(strAdd) ? level(ModifAddID) : 0;
    int assemble = spec->IsSubTypeOf(strAssemble) ? level(ModifAssembleID) : 0;
    int remove = spec->IsSubTypeOf(strRemove) ? level(ModifRemoveID) : 0;
    // A solid tool with no shape feature (an empty body) gives no polarity.
    if ((add >= 102 && add <= 299 && add != 110) || assemble >= 103 || (remove >= 104 && remove <= 299 && remove != 110)) {
      ZOVISpecObject_var tool = operation ? operation->GetTool() : ZOVISpecObject_var();
      ZOVIMechanicalTool_var mechanical(tool.get());
      if (mechanical && ZOVMecModServices::IsASolidTool(tool) && !mechanical->GetShapeFeature()) polarity = PrtNone;
    }
    return polarity;
  }

  HRESULT GiveMeYourFavoriteSketches(ZOVListValZOVIMmiMechanicalFeature_var&) override { return S_OK; }
  HRESULT GiveMeYourBRepSpecifications(ZOVListValZOVIMmiUseMfBRep_var& ioBReps) override {
    for (const ZOVISpecObject_var& face : TrimFaces()) {
      // Faces that do not offer the B-rep interface are left out here, while the overload below
      // returns the full selection.
      ZOVIMmiUseMfBRep_var brep(face.get());
      if (brep) ioBReps.Append(brep);
    }
    return S_OK;
  }
  ZOVListValZOVISpecObject_var GiveMeYourBRepSpecifications() override { return TrimFaces(); }

  int CanBePatterned() override {
    ZOVISpecObject_var spec(GetImpl());
    // A trim is refused even when the base class would allow a pattern.
    return ZOVPrtAdapterShapeFeatureProperties::CanBePatterned() && spec && !spec->IsSubTypeOf(PrtTrim);
  }

 private:
  // The tool's own polarity, "None" without one.
  static ZOVUnicodeString ToolPolarity(const ZOVIPrtBooleanOperation_var& iOperation) {
    ZOVISpecObject_var tool = iOperation ? iOperation->GetTool() : ZOVISpecObject_var();
    ZOVIMechanicalTool_var mechanical(tool.get());
    ZOVUnicodeString polarity = mechanical ? mechanical->GetPolarity() : ZOVUnicodeString();
    return polarity.IsNull() ? ZOVUnicodeString(PrtNone) : polarity;
  }
  // Removed faces come before kept ones, gathered in one list because GetTrimFaces appends.
  // Operations other than a trim give an empty list.
  ZOVListValZOVISpecObject_var TrimFaces() {
    ZOVListValZOVISpecObject_var faces;
    ZOVISpecObject_var spec(GetImpl());
    ZOVIPrtBooleanOperation_var operation(GetImpl());
    if (spec && operation && spec->IsSubTypeOf(PrtTrim)) {
      operation->GetTrimFaces(PrtRemoveFaces, faces);
      operation->GetTrimFaces(PrtKeepFaces, faces);
    }
    return faces;
  }
};

ZOVImplementClass(ZOVPrtOperationProp, BOAImplementation, ZOVPrtAdapterShapeFeatureProperties, "BooleanOperation");
ZOVImplementBOA(ZOVIShapeFeatureProperties, ZOVPrtOperationProp);
ZOVImplementTIE(ZOVIShapeFeaturePropertiesPro, ZOVPrtOperationProp);
