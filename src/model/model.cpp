/*
 * Value-initialises a model on the heap and passes its ownership to the caller.
 */
#include "model/model.h"

namespace tarvo {

std::unique_ptr<Model> Make_Model() { return std::make_unique<Model>(); }

}  // namespace tarvo
