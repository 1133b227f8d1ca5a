// Selection sets: ordered sets of entities, known by a name. Whoever receives one frees it with acedSSFree.
#pragma once

#include <host/ResultBuffer.h>
#include <host/Status.h>

/// RTNORM with a new set, RTERROR when nothing is selected (Enter at once included), RTCAN for ESC. A "_" in front of
/// the mode is ignored.
///
///   null, ":$"  asks the user, and keeps the order of the picks; a pick-first selection is taken in their place.
///               With ":$", first is an array of two prompts (const ACHAR*): for adding, and for removing.
///   "X"         every entity of every space, in the order of creation
///   "A"         every entity of the current space that is not on a frozen layer
///   "I"         the pick-first selection, which this uses up
///   "W", "C"    inside, or also crossing, the rectangle of the corners first and second (each an ads_point)
///   "WP", "CP"  the same for a polygon: first is a chain of points (resbuf)
///   "F"         crossed by a fence: first is a chain of points
///
/// Picks, windows and fences see the visible entities of the current space, whatever the view. What ends exactly on a
/// window is inside it.
///
/// The filter's items must all hold. Type (0 or RTDXF0) and layer (8) take names separated by commas, compared
/// literally but for case; 1001 asks for extended data of an application; other codes for an equal value; -4 opens and
/// closes the groups "<and", "<or" and "<not".
int acedSSGet(const ACHAR* mode, const void* first, const void* second, const resbuf* filter, ads_name set);

/// Adds the entity to the set, unless it is in it already, and names that set in result. A null set is a new one; a
/// null entity adds nothing.
int acedSSAdd(const ads_name entity, const ads_name set, ads_name result);
int acedSSLength(const ads_name set, int* length);
int acedSSName(const ads_name set, int index, ads_name entity);
int acedSSFree(const ads_name set);
