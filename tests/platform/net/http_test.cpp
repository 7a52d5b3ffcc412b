/*
 * Drives HttpClient against local WebServer peers and checks both ends: what the server received
 * and what the caller gets back. A test registers answers by path, sends, then reads
 * server.requests() or the exception. An error status comes back as a response, or as HttpError
 * where success is demanded; a failed connection or handshake is a NetworkError.
 */
#include "support/peers.h"
#include "support/printing.h"

using namespace std::chrono_literals;
using namespace testing;

TEST(Http, SendsTheAddressAndTheHeadersAsBuilt)
{
    WebServer server;
    server.answer("/pix", {.body = R"({"codQrcode": "ação"})"});
    // The dot segment, the lower-case %c3, %2F and %41 are forms that URL normalisation would
    // rewrite, so the target arrives equal only if the client sends it untouched. The answer set
    // for /pix also serves paths that begin with it.
    const QString target = "/pix/../0033,Jos%c3%a9%20Silva,,%2F?a=1,2&b=%41";
    HttpRequest request = HttpRequest::postJson(server.url(target), "{}");
    // The empty value must still go out as a header, while the line break in the second must not
    // start a header named X-Smuggled.
    request.headers += {{"X-Idempotency-Key", ""}, {"Authorization", "Bearer a\r\nX-Smuggled: 1"}};

    EXPECT_EQ(HttpClient().send(request).json()["codQrcode"].toString(), "ação");

    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, target);
    EXPECT_EQ(sent.body, "{}");
    EXPECT_EQ(sent.header("X-Idempotency-Key"), "");
    EXPECT_EQ(sent.header("X-Smuggled"), std::nullopt);
}

TEST(Http, PostsForms)
{
    WebServer server;
    // The length of 10 keeps the bytes after the NUL; the CR LF and two dashes look like the start
    // of a multipart boundary.
    const QByteArray binary("%PDF\0\xff\r\n--", 10);
    HttpClient().send(HttpRequest::postForm(server.url("/token"), {{"secret", "a+b&c=ç d"}, {"grant", "x"}}));
    HttpClient().send(
        HttpRequest::postMultipart(server.url("/upload"), {{"File", binary, "Certidão 1.pdf"}, {"sgOperacao", "I"}}));

    EXPECT_EQ(server.requests("/token").at(0).field("secret").content, "a+b&c=ç d");
    const auto upload = server.requests("/upload").at(0);
    EXPECT_EQ(upload.field("File").content, binary);
    EXPECT_EQ(upload.field("File").fileName, "Certidão 1.pdf");
    EXPECT_EQ(upload.field("sgOperacao").content, "I");
}

TEST(Http, TellsAStatusFromATransportError)
{
    WebServer server;
    server.answer("/", {.status = 422, .body = "CPF inválido"});
    const HttpRequest request = HttpRequest::get(server.url("/route?key=SEGREDO"));

    const HttpResponse response = HttpClient().send(request);
    EXPECT_EQ(response.status, 422);
    EXPECT_EQ(response.statusText, "HTTP/1.1 422 Unprocessable Entity");
    EXPECT_EQ(response.body, "CPF inválido");
    EXPECT_THROW(response.requireSuccess(), HttpError);
    EXPECT_THROW(response.json(), Error);

    // With the server gone the same request has no status to return, so it throws; the message may
    // name the host but not the key in the query.
    server.stop();
    EXPECT_THAT([&] { HttpClient().send(request); },
                ThrowsMessage<NetworkError>(AllOf(HasSubstr("127.0.0.1"), Not(HasSubstr("SEGREDO")))));
}

TEST(Http, GivesUpOnAPeerThatHangsOrDropsTheLine)
{
    WebServer server;
    for (const auto fault : {WebServer::hang, WebServer::hangMidway, WebServer::dropMidway}) {
        server.answer("/", {.body = "ab", .fault = fault});
        EXPECT_THROW(HttpClient({.timeout = 1s}).download(server.url("/")), NetworkError) << fault;
    }
}

TEST(Http, VerifiesThePeerAndShowsItsOwnCertificate)
{
    WebServer bank(WebServer::tlsWithClientCertificate);
    bank.answer("/", {});
    HttpRequest request = HttpRequest::get(bank.url("/"));
    EXPECT_THROW(HttpClient(trustingPeers()).send(request), NetworkError);

    request.clientCertificate = testClientCertificate();
    EXPECT_THAT([&] { HttpClient().send(request); }, ThrowsMessage<NetworkError>(HasSubstr("não é confiável")));
    // localhost reaches the same server, but its certificate does not cover that name.
    HttpRequest otherName = request;
    otherName.url.replace("127.0.0.1", "localhost");
    EXPECT_THROW(HttpClient(trustingPeers()).send(otherName), NetworkError);
    EXPECT_THAT(bank.requests(), IsEmpty());

    EXPECT_EQ(HttpClient(trustingPeers()).send(request).status, 200);
}

TEST(Http, DownloadsFollowRedirectionsButNeverOutOfTlsOrToAFile)
{
    WebServer plain, secure(WebServer::tls);
    plain.answer("/urna%20n%C2%BA1.png", {.status = 302, .headers = {{"Location", secure.url("/urna")}}});
    plain.answer("/clear", {});
    secure.answer("/urna", {.body = "picture"});
    // /clear would answer, so this download can fail only because it would leave TLS.
    secure.answer("/down", {.status = 302, .headers = {{"Location", plain.url("/clear")}}});
    const HttpClient http(trustingPeers());

    EXPECT_EQ(http.download(plain.url("/urna nº1.png")), "picture");
    EXPECT_THROW(http.download(plain.url("/missing")), HttpError);
    EXPECT_THROW(http.download(secure.url("/down")), NetworkError);
    EXPECT_THROW(http.download("file:///etc/passwd"), NetworkError);
}
