#ifndef ZOVPrtFilletAttributes_h
#define ZOVPrtFilletAttributes_h
// Small readers shared by the fillet's classes: stored values, integer attributes, reference
// comparison and list attributes.
#include "ZOVISpecAttrAccess.h"
#include "ZOVISpecObject.h"
#include "ZOVTopology.h"

class ZOVIMfIntersectionEdge;

namespace ZOVPrtFilletAttributes {
// A knowledge parameter's stored value; iDefault when the object is no parameter.
double StoredValue(const ZOVISpecObject_var& iParm, double iDefault = 0.0);
// An integer attribute, or iDefault when absent or unvalued.
int Integer(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey, int iDefault = 0);
// The entries of a list attribute (empty entries skipped); none without the attribute.
ZOVListValZOVISpecObject_var List(ZOVISpecAttrAccess* iAccess, ZOVISpecAttrKey* iKey);
// The same object, two B-rep references designating the same cells, or two points at the same place of
// one edge; a reference that cannot be compared matches nothing.
bool SameReference(const ZOVISpecObject_var& iA, const ZOVISpecObject_var& iB);
// The result-out of the fillet's previous shape; empty without one.
ZOVISpecObject_var PreviousResultOut(const ZOVISpecObject_var& iFillet);
// The fillet's input result: PreviousResultOut, else its input feature; empty without either.
ZOVISpecObject_var InputResult(const ZOVISpecObject_var& iFillet);
// The edges an intersection edge resolves to now, appended; errors reading them are dropped.
void AppendOrientedEdges(ZOVIMfIntersectionEdge* iEdge, ZOVListPtrZOVEdge& ioEdges);
// Whether the child is one of the limiting elements of the fillet (false for a feature that is no
// fillet).
bool IsLimitingElement(ZOVBaseUnknown* iFillet, const ZOVBaseUnknown_var& iChild);
}  // namespace ZOVPrtFilletAttributes

#endif
