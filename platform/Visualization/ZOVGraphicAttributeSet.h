#ifndef ZOVGraphicAttributeSet_h
#define ZOVGraphicAttributeSet_h
// The graphic attributes of a representation: a flag word and a colour word (0xRRGGBBAA).
struct ZOVGraphicAttributeSet {
  unsigned int flags = 0;
  unsigned int colour = 0;
};

#endif
