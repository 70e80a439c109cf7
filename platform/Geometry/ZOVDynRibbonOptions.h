#ifndef ZOVDynRibbonOptions_h
#define ZOVDynRibbonOptions_h
// Options of the operator ribbons of the advanced fillet, the face-face fillet and the advanced chamfer.
// The numbered options are the operators' own; the modeller has no counterpart for the segmentation,
// relimitation and maximum options, which the operators record as not honoured when set.

// Whether a round between faces may run across the edges of its supports.
enum ZOVDynEdgeCrossing { ZOVDynEdgeCrossingOff = 0, ZOVDynEdgeCrossingOn = 1 };
// What a radius value measures: the radius of the section, or its chord.
enum ZOVFilletRadiusType { ZOVFilletRadiusValue = 0, ZOVFilletChordLength = 1 };
// Section of the round: circular, or conic with a parameter (ratio).
enum ZOVFilletSectionType { ZOVFilletCircularSection = 0, ZOVFilletConicSection = 1 };
// How the round splits its supports: not at all, option 1, or trimming the supports.
enum ZOVDynSegmentationMode { ZOVDynNoSegmentation = 0, ZOVDynSegmentation1 = 1, ZOVDynTrimSupportSegmentation = 2 };
// How the round's ends are relimited: by the operator (0) or by option 1.
enum ZOVDynRelimitationMode { ZOVDynOperatorRelimitation = 0, ZOVDynRelimitation1 = 1 };
// Maximum relimitation of the ends: unset (a chamfer ribbon's start), none, or option 1 to 3.
enum ZOVDynMaxRelimitationOption {
  ZOVDynMaxRelimitationUnset = -1,
  ZOVDynMaxRelimitationNone = 0,
  ZOVDynMaxRelimitation1 = 1,
  ZOVDynMaxRelimitation2 = 2,
  ZOVDynMaxRelimitation3 = 3
};

#endif
