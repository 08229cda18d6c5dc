#pragma once

// Base of the client model records (namespace ZRClient).
struct ZRClientVO {
};
