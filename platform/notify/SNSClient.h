#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

// Guest credentials of a cloud identity pool, in its region.
struct CloudCredentials {
    std::string identityPoolId;
    std::string region;
};

// The push-notification service's client: creates a device's platform endpoint and sets
// its attributes. No such service is reached from here: unconfigured, every request
// answers an error; a test sets service to answer as the service would. Requests and
// answers carry device tokens and endpoint names: nothing of them is logged here.
class SNSClient final {
public:
    struct Request {
        // "CreatePlatformEndpoint" or "SetEndpointAttributes".
        std::string action;
        // PlatformApplicationArn and Token, or EndpointArn and the attributes.
        std::map<std::string, std::string> parameters;
    };
    struct Response {
        // Empty on success.
        std::string error;
        std::string endpointArn;
    };
    static constexpr const char* NOT_CONFIGURED = "push service not configured";

    SNSClient(CloudCredentials credentials, std::string region) : m_credentials(std::move(credentials)), m_region(std::move(region)) { }

    void CreatePlatformEndpoint(const std::string& platformApplicationArn, const std::string& token, const std::function<void(const Response&)>& done) const;
    void SetEndpointAttributes(const std::string& endpointArn, const std::map<std::string, std::string>& attributes,
        const std::function<void(const Response&)>& done) const;

    const CloudCredentials& Credentials() const { return m_credentials; }
    const std::string& Region() const { return m_region; }

    // Tests: the service's answer to a request. Unset: not configured.
    inline static std::function<Response(const Request&)> service;

private:
    void Send(Request request, const std::function<void(const Response&)>& done) const;
    CloudCredentials m_credentials;
    std::string m_region;
};
