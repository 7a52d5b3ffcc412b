#include "support/Gallery.h"
#include "post_service/area.h"

const TestedArea tested(postServiceArea);
