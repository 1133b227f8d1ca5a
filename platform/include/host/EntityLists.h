// Entities of the working drawing by entity name, and as lists of group codes. The int results are RTNORM or RTERROR.
#pragma once

#include <host/ResultBuffer.h>

// The entities of model space and the layouts form one chain, in the order of their creation. Erased entities,
// attributes, vertices and the contents of blocks are not in it.
int acdbEntLast(ads_name result);
// The first for a null or all-zero `entity`, which may be erased and may be `result` itself.
int acdbEntNext(const ads_name entity, ads_name result);

int acdbHandEnt(const ACHAR* handle, ads_name result);
// Has the entity drawn again.
int acdbEntUpd(const ads_name entity);
// Registers an application for extended data; RTERROR when it is registered already, or the name is invalid.
int acdbRegApp(const ACHAR* name);

// A new chain of (-1 name), (0 type) and the entity's group codes, without extended data; angles are in radians.
// Null when there is no such entity.
resbuf* acdbEntGet(const ads_name entity);
// Appends the entity that such a list describes to the current space. Properties that it lacks are the current ones.
int acdbEntMake(const resbuf* list);
