#ifndef ZOVPrtThreadAnalysisServices_h
#define ZOVPrtThreadAnalysisServices_h
// Thread analysis: which threads, taps and holes a part's analysis shows, and the drawing and label
// of each. None of these functions throws; a missing interface makes an object not shown, not
// counted, or leaves a representation empty.
//
// Kinds: 0 external (a thread on a shaft), 1 internal (a tap, a hole). A label is d1 "x" d2 "x" d3:
// the thread's name, its depth and its pitch as shown by their parameters ("(M10x1.5)x20mmx1.5mm");
// a description with digits on both sides of its "x" is put in parentheses.
#include "ZOV3DBagRep.h"
#include "ZOV3DCustomRep.h"
#include "ZOVIListZOVITerTechRes.h"
#include "ZOVIPrtFunctionalHole.h"
#include "ZOVMathPoint.h"
#include "ZOVMathTransformation.h"
#include "ZOVMathVector.h"
#include "ZOVSpecTypes.h"
#include "ZOVTopology.h"
#include "ZOVUnicodeString.h"

// --- Selection
// oValid = 0 for an object that is hidden or inactive, or under a hidden father (a father that is
// the solid tool of a boolean operation does not hide: the climb goes on above the operation, and
// the object's own hidden state no longer counts). E_FAIL for an empty handle (oValid untouched).
ZOV_EXPORT HRESULT CheckObjectValidForAnalysis(const ZOVISpecObject_var& iObject, unsigned char& oValid);
// 1 when the functional hole must not be shown: it is inactive, the object its functional
// specification gives is hidden, or that object's tool lies in a hidden body (a body consumed by a
// boolean shows through the operation); else 0.
ZOV_EXPORT unsigned char CheckDisplayProperties(const ZOVIPrtFunctionalHole_var& iHole);
// Takes out of the lists the features whose father is a functional hole not to be shown, with their
// counts and their instances' transformations (a count of -1 owns none); 0.
ZOV_EXPORT HRESULT AnalyzeFMPHoleServices(ZOVListValZOVISpecObject_var& ioFeatures, ZOVRawCollint& ioCounts,
                                          ZOVListPtrZOVMathTransformation& ioTransformations);
// Appends the valid holes (counted internal) and threads (counted by their thread type) of the
// candidates to ioKept; the counts are only added to.
ZOV_EXPORT HRESULT AnalyzeHoleThreadServices(const ZOVListValZOVISpecObject_var& iCandidates,
                                             ZOVListValZOVISpecObject_var& ioKept, int& ioInternal,
                                             int& ioExternal);
// The threaded instances of the valid patterns, each once across the patterns (by the labels that
// name an element of an instance): its feature, its transformation (the caller deletes it) and an
// empty face appended, counted by the feature's thread type. Items of a pattern of several items
// found in ioCounted leave it, their counts withdrawn.
ZOV_EXPORT HRESULT AnalyzePatternServices(const ZOVListValZOVISpecObject_var& iPatterns,
                                          ZOVListValZOVISpecObject_var& ioFeatures,
                                          ZOVListPtrZOVMathTransformation& ioTransformations,
                                          ZOVListValZOVBaseUnknown_var& ioFaces, int& ioInternal, int& ioExternal,
                                          ZOVListValZOVISpecObject_var* ioCounted = nullptr);
// The thread results of the list (those answering ZOVIPrtTechResThread), as spec objects, appended
// to ioResults and counted by their thread type; nothing without a list.
ZOV_EXPORT HRESULT AnalyzeTRServices(ZOVIListZOVITerTechRes* iResults, ZOVListValZOVISpecObject_var& ioResults,
                                     int& ioInternal, int& ioExternal);
// The thread results to propagate of the list: those not propagated go to ioShown, their owners to
// ioOwners, counted in ioInternal/ioExternal; the propagated ones go to ioPropagated, counted in
// ioPropagatedInternal/ioPropagatedExternal. Answers the status of the last base query (0 when none).
ZOV_EXPORT HRESULT AnalyzeTRTPServices(ZOVIListZOVITerTechResToPropagate* iResults,
                                       ZOVListValZOVISpecObject_var& ioOwners, ZOVListValZOVBaseUnknown_var& ioShown,
                                       ZOVListValZOVBaseUnknown_var& ioPropagated, int& ioInternal, int& ioExternal,
                                       int& ioPropagatedInternal, int& ioPropagatedExternal);

// --- Representations
// The drawn threaded zone is the skin of the thread body relimited by its tool: for a thread the
// faces its profile edges became (the thread diameter, the run-out) and its end ring; for a hole the
// same of its symbolic thread. Temporary bodies leave the part's factory before a function returns.
//
// The edges of the body into the bag (attributes of an analysis edge); with the switch
// "prt_thanalysis_new_ui" the bag's colour word is 0x00FFFFFF, 0xFF00FFFF when highlighted.
ZOV_EXPORT HRESULT CreateGeometricRep(const ZOVBody_var& iBody, ZOV3DBagRep** ioBag, int iHighlighted);
// A labelled arrow at the point along the direction.
ZOV_EXPORT HRESULT CreateTextLeader(const ZOVMathPoint& iPoint, const ZOVMathVector& iDirection,
                                    const ZOVUnicodeString& iText, ZOV3DCustomRep** ioRep);
// The label's point on the thread diameter (a tap's nominal one, 0.9 of a shaft thread's) at the
// thread's start and its direction (out of the thread); unchanged for a feature of neither kind.
ZOV_EXPORT HRESULT DefineThreadAnalysisLabelPosition(const ZOVISpecObject_var& iFeature, ZOVMathPoint& ioPoint,
                                                     ZOVMathVector& ioDirection);
// The same for a feature or, without feature, a technological result to propagate.
ZOV_EXPORT HRESULT DefineThreadAnalysisLabelPosition(const ZOVISpecObject_var& iFeature,
                                                     const ZOVBaseUnknown_var& iResult, ZOVMathPoint& ioPoint,
                                                     ZOVMathVector& ioDirection);
// d1 "x" d2 "x" d3. d1: the description, else (a table without designations, or none) the standard's
// key and the diameter; d2 the depth, or the height of the face when one is given ("%g").
ZOV_EXPORT HRESULT DefineThreadAnalysisLabel(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iFace,
                                             ZOVUnicodeString& oLabel);
// The same for a feature or, without feature, a technological result to propagate (its values times
// its unit factor).
ZOV_EXPORT HRESULT DefineThreadAnalysisLabel(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iResult,
                                             const ZOVBaseUnknown_var& iFace, ZOVUnicodeString& oLabel);
// The threaded zone of a thread or threaded hole, drawn. 0 when there is nothing to draw; E_FAIL
// without feature or bag.
ZOV_EXPORT HRESULT CreateHoleThreadGeometryRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DBagRep** ioBag);
// The label where the features after the feature moved it.
ZOV_EXPORT HRESULT CreateHoleThreadTextRepAnalysis(const ZOVISpecObject_var& iFeature, ZOV3DCustomRep** ioRep);
// An instance of a functional hole: the given skin moved by the instance's transformation, drawn
// (nothing is drawn from a thread body alone; without skin and not yet computed, the hole's thread
// body is made and removed again). E_FAIL without hole, bag or hole interface.
ZOV_EXPORT HRESULT CreateFMPGeometryRepAnalysis(const ZOVISpecObject_var& iHole, const ZOVMathTransformation* iTransformation,
                                                const ZOVBody_var& iSkin, const ZOVBody_var& iThreadBody,
                                                unsigned char& ioComputed, ZOV3DBagRep** ioBag);
// The hole's label carried by the instance's transformation (the arrow's direction is not).
// E_FAIL without feature, representation or transformation.
ZOV_EXPORT HRESULT CreateFMPTextRepAnalysis(const ZOVISpecObject_var& iFeature, const ZOVMathTransformation* iTransformation,
                                            ZOV3DCustomRep** ioRep);
// A pattern instance: the feature's symbolic representation placed by the instance transformation,
// drawn. E_FAIL without feature, bag or transformation.
ZOV_EXPORT HRESULT CreatePatternGeometryRepAnalysis(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iFace,
                                                    const ZOVMathTransformation* iTransformation, ZOV3DBagRep** ioBag);
// The label of an instance: its point carried by the feature's and the instance's transformations
// (the instance's first when a pattern refers to the feature), its depth the face's height.
ZOV_EXPORT HRESULT CreatePatternTextRepAnalysis(const ZOVISpecObject_var& iFeature, const ZOVBaseUnknown_var& iFace,
                                                const ZOVMathTransformation* iTransformation, ZOV3DCustomRep** ioRep);

// A technological result of a thread (ZOVIPrtTechResThread, placed by its ZOVITerTechResBase axis
// system, its zone made by its ZOVIPrtTechResThreadRepresentation): its threaded zone drawn, and its
// label, d1 "x" d2 "x" d3 the nominal values of its three triples ("%g"), d1 its description when
// it has one. The same answers as for a thread.
ZOV_EXPORT HRESULT CreateTRGeometryRepAnalysis(const ZOVISpecObject_var& iResult, ZOV3DBagRep** ioBag);
ZOV_EXPORT HRESULT CreateTRTextRepAnalysis(const ZOVISpecObject_var& iResult, ZOV3DCustomRep** ioRep);

// A technological result to propagate (ZOVITerTechResToPropagateBase, ZOVIPrtTechResToPropagateThread):
// its revolved thread body, cut by the solid unless its propagation flag is 1, and the skin of that,
// drawn when the build flag is 0 (highlighted for a tap) and kept in oSkin when ioKeepBody is set;
// the other bodies leave the factory. E_FAIL without result, or without bag when nothing is kept.
ZOV_EXPORT HRESULT CreateTRTPGeometryRepAnalysis(const ZOVBaseUnknown_var& iResult, unsigned char& ioKeepBody,
                                                 ZOV3DBagRep** ioBag, int& ioBuildFlag, ZOVBody_var& oSkin);
// Its label on its thread diameter, its values times its unit factor. E_FAIL without representation.
ZOV_EXPORT HRESULT CreateTRTPTextRepAnalysis(const ZOVBaseUnknown_var& iResult, ZOV3DCustomRep** ioRep);

#endif
