#pragma once
#include <functional>
#include <string>

// The cloud-messaging registration plug-in: registers the device with one sender id and
// answers the device's registration id by method name ("GCMRegIdCheck") to the receiver
// it was given. There is no plug-in here: the call is recorded and its name logged; a
// device with the service is what a test sets as device, answering the registration id.
class GCMRegistration final {
public:
    static constexpr const char* ANSWER_METHOD = "GCMRegIdCheck";

    // receive: the receiver's call by name, with the registration id.
    static void Register(const std::string& senderId, std::function<void(const std::string& regId)> receive);

    static int RegisterCalls() { return s_calls; }
    // Tests: a device with the service, answering a sender id with a registration id.
    inline static std::function<std::string(const std::string& senderId)> device;
    static void ResetForTests();

private:
    inline static int s_calls { 0 };
};
