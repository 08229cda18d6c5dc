#pragma once

// Base of the view records (namespace ZRView).
struct ZRViewVO {
};
