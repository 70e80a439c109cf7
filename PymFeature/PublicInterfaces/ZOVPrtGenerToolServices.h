#ifndef ZOVPrtGenerToolServices_h
#define ZOVPrtGenerToolServices_h
// The generating tool of a pattern or a mirror: a body aggregated under the feature (held by its
// "GenerTool" attribute) whose children are copies of features. The copies that stand in its chain
// are rebuilt one on the other from the body entering the feature; copied sketches are kept aside.
#include "ZOVBody.h"
#include "ZOVSpecTypes.h"

class ZOVTopData;

class ZOV_EXPORT ZOVPrtGenerToolServices {
 public:
  // The tool the feature holds; null without.
  static ZOVISpecObject_var GetGenerTool(const ZOVISpecObject_var& iFeature);
  // A new tool made by the part's factory, aggregated under the feature and held by it in place of
  // the one before (which leaves the feature, its copies with it). Null, nothing changed, without
  // factory or attribute access.
  static ZOVISpecObject_var NewGenerTool(const ZOVISpecObject_var& iFeature);
  // Whether the tool's copies no longer match the design intent: the first copy of its chain takes
  // a body in while iDesignIntent is 0, or none while it is 1. No without tool or copy.
  static bool IsModeChanged(const ZOVISpecObject_var& iFeature, int iDesignIntent);
  // The tool no longer held by the feature nor aggregated under it.
  static void RemoveGenerTool(const ZOVISpecObject_var& iFeature);
  // What copies of the list are made of: its features in tree order, each after the sketches it
  // uses from outside (each entry once).
  static ZOVListValZOVISpecObject_var Sources(const ZOVListValZOVISpecObject_var& iList);
  // The copies added to the tool: sketches kept aside, the others at the end of its chain (the
  // first of the chain on iResultIn, a result entering the feature). The part's current feature
  // is kept.
  static void AddCopies(const ZOVISpecObject_var& iTool, const ZOVListValZOVISpecObject_var& iCopies,
                        const ZOVISpecObject_var& iResultIn);
  // The copies reset from their sources (ZOVMechanicalResetServices::MechanicalResetByList), each
  // keeping what identifies its own display: a threaded copy's texture identifier is its own (kept
  // across the reset), never its source's, whose effect it would otherwise take away.
  static HRESULT ResetCopies(ZOVListValZOVISpecObject_var& ioCopies, const ZOVListValZOVISpecObject_var& iSources);
  // The copies standing in the tool's chain, in order.
  static ZOVListValZOVISpecObject_var Chain(const ZOVISpecObject_var& iTool);
  // The result a feature takes in (its result-in), null without.
  static ZOVISpecObject_var ResultIn(const ZOVISpecObject_var& iFeature);
  // The chain rebuilt (its first copy on iResultIn). 0 when it built; otherwise oFailed is the
  // first copy left out of date, oDiagnostic the failure's diagnostic, and the answer 1 for an
  // update error, 2 for another error.
  static int Rebuild(const ZOVListValZOVISpecObject_var& iChain, const ZOVISpecObject_var& iResultIn,
                     ZOVISpecObject_var& oFailed, ZOVUnicodeString& oDiagnostic);
  // The tool's feature (the shape feature its ZOVIMechanicalTool gives) handed over to its
  // ZOVIMfTool, when it answers both and has one.
  static void HandOverFeature(const ZOVISpecObject_var& iTool);
  // A copy deactivated: a user feature's activity subscription restored first, then the features
  // it holds that were made on the fly and the copy itself deactivated.
  static void InActivateCopy(const ZOVISpecObject_var& iCopy);
  // The name of a copy up to its first ".".
  static ZOVUnicodeString ShortName(const ZOVISpecObject_var& iCopy);
  // A copy of the body the chain's last copy made, its cells created from that body's
  // (iTopData's journal). Throws "PrtInt5" without one.
  static ZOVBody_var ResultOf(const ZOVListValZOVISpecObject_var& iChain, ZOVTopData* iTopData);
};

#endif
