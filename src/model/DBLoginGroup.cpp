/*
 * Defines an empty constructor and leaves the rest to the base class.
 */
#include "model/DBLoginGroup.h"

DBLoginGroup::DBLoginGroup() = default;
