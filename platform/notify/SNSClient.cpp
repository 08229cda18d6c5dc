/*
 * Builds the two endpoint requests and hands them to Send, which answers before it returns.
 * Without a service the answer carries NOT_CONFIGURED, so done, when given, is still called.
 */
#include "platform/notify/SNSClient.h"

void SNSClient::Send(Request request, const std::function<void(const Response&)>& done) const
{
    Response answer;
    if (!service)
        answer.error = NOT_CONFIGURED;
    else
        answer = service(request);
    if (done)
        done(answer);
}

void SNSClient::CreatePlatformEndpoint(const std::string& platformApplicationArn, const std::string& token, const std::function<void(const Response&)>& done) const
{
    Send({ "CreatePlatformEndpoint", { { "PlatformApplicationArn", platformApplicationArn }, { "Token", token } } }, done);
}

void SNSClient::SetEndpointAttributes(const std::string& endpointArn, const std::map<std::string, std::string>& attributes,
    const std::function<void(const Response&)>& done) const
{
    Request request { "SetEndpointAttributes", attributes };
    // Written after the attributes are copied, so the endpointArn argument replaces an attribute
    // of the same name.
    request.parameters["EndpointArn"] = endpointArn;
    Send(std::move(request), done);
}
