/*
 * Declares the interface of a draft as a macro list rather than as a hand-written class. The
 * entries fall into setters, readers of the same values, and a few pairs such as the upgrade
 * values and the sub-domain. A client gets the interface from a draft feature and then sets it
 * side by side: ZOVLudFactory::CreateDraft, for instance, gives sides 1 and 2 the form 1 and the
 * angle 5 through it. Most setters return nothing, so a caller that must know whether a value was
 * taken has to read it back.
 */
#ifndef ZOVIPrtDraft_h
#define ZOVIPrtDraft_h
// The part library's side of a draft: its faces, neutral (reference) element, pulling directions and
// angles by side (index 1, or 2 for the second side), its forms and options. Sides count from 1.
#include "ZOVIVogParm.h"
#include "ZOVSpecTypes.h"

// An entry gives the return type, the name, the typed parameters and then the bare argument names,
// so a change of signature must be made in both parentheses, in the same order: (int iOption, int
// iSide) goes with (iOption, iSide). The list is one logical line held together by the trailing
// backslashes. A note inside it must be a block comment, because a line comment would swallow the
// entries after it, and a blank placed after a backslash can break the list.
#define ZOVIPrtDraft_OPS(X)                                                                             \
  /* The direction of a side: its element's when it has one, else its vector. */                       \
  X(HRESULT, GetPullingDirection, (int iSide, double oDirection[3], int iFlag), (iSide, oDirection, iFlag)) \
  X(void, SetDirectionReversal, (int iReversal), (iReversal))                                          \
  X(void, StartDirectionChange, (), ())                                                                \
  X(void, EndDirectionChange, (), ())                                                                  \
  X(void, SetCreationState, (int iState, int iFlag), (iState, iFlag))                                  \
  X(HRESULT, QueryElement, (const IID& iIID, void** oElement), (iIID, oElement))                       \
  X(void, SetElementList, (const ZOVListValZOVISpecObject_var* iFaces), (iFaces))                      \
  X(void, SetPullingDirection, (const double* iDirection, int iSide, int iFlag), (iDirection, iSide, iFlag)) \
  X(void, SetPullingDirectionElement, (ZOVISpecObject_var iElement, int iSide), (iElement, iSide))       \
  X(void, SetReferenceElement, (ZOVISpecObject_var iElement, int iSide, int iFlag), (iElement, iSide, iFlag)) \
  X(void, SetSecondElement, (ZOVISpecObject_var iElement, int iSide), (iElement, iSide))               \
  X(void, SetSecondElementList, (const ZOVListValZOVISpecObject_var* iList, int iSide), (iList, iSide)) \
  X(void, SetIndexedOption, (int iOption, int iSide), (iOption, iSide))                                \
  X(HRESULT, GetLengthParm, (ZOVIVogParm_var & oParm), (oParm))                                        \
  X(HRESULT, GetAngleParm, (ZOVIVogParm_var & oParm, int iSide), (oParm, iSide))                       \
  X(void, SetThirdElement, (ZOVISpecObject_var iElement), (iElement))                                  \
  X(void, SetFirstOption, (int iOption), (iOption))                                                    \
  X(void, SetAngle, (double iAngle, int iSide), (iAngle, iSide))                                       \
  X(void, SetLength, (double iLength), (iLength))                                                      \
  X(void, SetDraftForm, (int iForm, int iSide), (iForm, iSide))                                        \
  X(void, SetSecondOption, (int iOption), (iOption))                                                   \
  X(void, SetThirdOption, (int iOption), (iOption))                                                    \
  X(void, SetDraftMode, (int iMode), (iMode))                                                          \
  X(void, SetFourthOption, (int iOption), (iOption))                                                   \
  X(void, SetFifthOption, (int iOption), (iOption))                                                    \
  /* Readers of the same. */                                                                           \
  X(HRESULT, GetElementList, (ZOVListValZOVISpecObject_var & ioFaces), (ioFaces))                      \
  X(ZOVISpecObject_var, GetReferenceElement, (int iSide), (iSide))                                     \
  X(ZOVISpecObject_var, GetPullingDirectionElement, (int iSide), (iSide))                              \
  X(double, GetAngle, (int iSide), (iSide))                                                            \
  X(int, GetDraftForm, (int iSide), (iSide))                                                           \
  /* The pulling-direction upgrade values of the two sides. */                                         \
  X(void, GetUpgradeValues, (int& oSide1, int& oSide2), (oSide1, oSide2))                              \
  X(void, SetUpgradeValues, (int iSide1, int iSide2), (iSide1, iSide2))                               \
  /* The draft's mode (0 one side) and its context (0 none): a painter reads both. */                  \
  X(int, GetDraftIndicatorA, (), ())                                                                   \
  X(int, GetDraftIndicatorB, (), ())                                                                   \
  /* The draft's sub-domain (a "DraftSubDomain"), aggregated to it; empty when it has none. */         \
  X(ZOVISpecObject_var, GetSubDomain, (), ())                                                          \
  X(HRESULT, SetSubDomain, (const ZOVISpecObject_var& iSubDomain), (iSubDomain))
// The full list puts the base's entries before the draft's own and hands both to the same X, so an
// expansion covers inherited methods too.
#define ZOVIPrtDraft_ALLOPS(X) ZOVBaseUnknown_ALLOPS(X) ZOVIPrtDraft_OPS(X)
// The declaration takes the base's full list but only the draft's own entries, so passing
// ZOVIPrtDraft_ALLOPS as the fourth argument would bring the base methods in twice.
ZOVDeclareInterface(ZOVIPrtDraft, ZOVBaseUnknown, ZOVBaseUnknown_ALLOPS, ZOVIPrtDraft_OPS, "")

#endif
