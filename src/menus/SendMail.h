#pragma once
// The feedback button: opens the device's mail composer with a prepared subject and body.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class SendMail final : public Engine::Component {
 public:
  std::string m_Subject = "My Subject";
  std::string m_Body = "My Body\r\nFull of non-escaped chars";

  void SendEmail();
  static void Send(const std::string& subject, const std::string& body);

  // "mailto:" + the feedback address + the escaped subject and body.
  static std::string MailAddress(std::string_view subject, std::string_view body);
  // Percent-encodes UTF-8 text as a form does, except that spaces become "%20", not "+".
  static std::string Escape(std::string_view text);
};
