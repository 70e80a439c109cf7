#ifndef ZOVPrtMirrorGenerTool_h
#define ZOVPrtMirrorGenerTool_h
// The generating tool of a mirror of a list with design intent: copies of the listed features (and
// of the sketches they use from outside) kept in a body of the mirror's own, resynchronised with
// their sources, turned over, reflected and rebuilt on the body before the mirror at every build.
#include "ZOVBody.h"
#include "ZOVMathPlane.h"
#include "ZOVPlane.h"
#include "ZOVSpecTypes.h"

class ZOVTopData;

class ZOVPrtMirrorGenerTool {
 public:
  // The tool held by the mirror (null without).
  static ZOVISpecObject_var GetGenerTool(const ZOVISpecObject_var& iMirror);
  // A new tool holding copies of the list, in tree order, with the sketches its features use from
  // outside; it replaces the mirror's tool only once every copy is made. E_FAIL (nothing changed)
  // for an empty list or copies that cannot be made.
  static HRESULT SetListInput(const ZOVISpecObject_var& iMirror, const ZOVListValZOVISpecObject_var& iList);
  // The mirror no longer holds a tool.
  static HRESULT RemoveGenerTool(const ZOVISpecObject_var& iMirror);
  // A feature of iList standing on one sketch from outside that iList does not hold: that sketch
  // takes the place of the sketch after the feature in "ListSpec" (the pattern object removing the
  // tool's copy of that one), and a copy of it joins the tool. oChanged is 1 when an entry changed.
  static HRESULT UpdateCoherence(const ZOVISpecObject_var& iMirror, const ZOVListValZOVISpecObject_var& iList,
                                 int& oChanged);
  // The copies brought in line with the listed features, turned over, given the plane's symmetry
  // (a default plane's below level 2), moved and rebuilt on the body before the mirror; the copies'
  // warnings then stand on the mirror. Throws "PrtPattInp7" when the tool holds another number of
  // copies than the list holds entries (not in the as-result regime), "PrtInt3" from level 2 without
  // plane or body before the mirror, "PrtPattInp13" (the failing copy's name before its first ".",
  // its diagnostic) or "PrtInt4" when a copy fails, "PrtInt5" without tool or copies.
  static void BuildTool(const ZOVISpecObject_var& iMirror, const ZOVPlane_var& iPlane, int iLevel, int iAsResult);
  // A copy of the body the tool's last copy made, its cells created from that body's (iTopData's
  // journal). "PrtInt5" without tool or body.
  static ZOVBody_var ResultOf(const ZOVISpecObject_var& iMirror, ZOVTopData* iTopData);
};

#endif
