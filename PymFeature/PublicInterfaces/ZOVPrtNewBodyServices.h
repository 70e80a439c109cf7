#ifndef ZOVPrtNewBodyServices_h
#define ZOVPrtNewBodyServices_h
// Moving a run of features (in body order, all in one body) into a new body connected back by a
// boolean operation, and the checks a command runs first.
#include "ZOVISpecObject.h"

// 1 when the element may be moved into a new body: a solid feature, a user-feature instance, a
// surface-design feature made from one element or a volume result (in a hybrid body with context 1,
// also a surface, curve, point or sketch). With context 4 only a volume inside a geometrical set
// whose features stand in order.
ZOV_EXPORT unsigned char CheckElement(ZOVBaseUnknown_var iElement, int iContext);
// Appends the run's features in order; E_FAIL at the first feature that a pattern outside the run
// repeats (oFaulty, the accepted list then holding the features before it).
ZOV_EXPORT HRESULT CheckChildrenOfFeatures(const ZOVListValZOVISpecObject_var& iRun,
                                           ZOVListValZOVISpecObject_var& oAccepted, ZOVISpecObject_var& oFaulty);
// 1 when the feature is a volume.
ZOV_EXPORT unsigned char CheckVolumeFeature(ZOVBaseUnknown* iFeature);
// 1 when the feature is a solid feature of a body (a shape feature of a hybrid body; no volume).
ZOV_EXPORT unsigned char CheckPartFeature(ZOVBaseUnknown* iFeature);
// 0 when each feature of the run is followed by the next one in its body; E_FAIL for an empty
// run or a run that is no chain.
ZOV_EXPORT HRESULT CheckChainingList(const ZOVListValZOVISpecObject_var& iRun);
// 0 when every mechanical feature using the sketch lies in the run; E_FAIL for an empty run or
// a user outside it.
ZOV_EXPORT HRESULT CheckSketchReferences(const ZOVListValZOVISpecObject_var& iRun, const ZOVISpecObject_var& iSketch);
// Appends the run's features whose shape references are covered (a hole or trim always, a shape of a
// hybrid body always); E_FAIL at the first feature referencing a shape outside the run in a body of
// the run that no operation of the run brings in (oFaulty), or for an empty run.
ZOV_EXPORT HRESULT CheckReferenceOfFeatures(const ZOVListValZOVISpecObject_var& iRun,
                                            ZOVListValZOVISpecObject_var& ioAccepted, ZOVISpecObject_var& oFaulty);
// Moves the run (with the sketches only it uses) into a new body of the part assembled into the old
// one at the run's place; every
// pointing at the last moved solid moves to the assemble when nothing follows it. 1 on success
// (oAssemble the new operation), 0 when nothing was made (an empty run, no part, no new body, no
// assemble). oCode: 1 when the two bodies' polarities are opposite, 2 when no body could be made
// and the part's current object lies in another container.
ZOV_EXPORT unsigned char CreateAssemble(const ZOVListValZOVISpecObject_var& iRun, const ZOVISpecObject_var& iPart,
                                        ZOVISpecObject_var& oAssemble, int& oCode);
// Puts the volume into a new hybrid body under a volume add (oOperation); 1 for any volume, also
// when nothing could be made (oOperation stays empty), 0 without volume.
ZOV_EXPORT unsigned char CreateVolumeInNewBody(const ZOVISpecObject_var& iVolume, const ZOVISpecObject_var& iPart,
                                               ZOVISpecObject_var& oOperation);

#endif
