#pragma once
// The cloud messaging client: a registration token for this device and the messages pushed to
// it, both delivered to one listener on a worker thread. Messages that arrive while no listener
// is set are kept and handed to the next listener, after its token, in arrival order.
#include <map>
#include <string>

namespace Platform::Firebase {

struct Message {
  std::string from;        // the sender: a topic or the project's sender id
  std::string message_id;  // may be empty
  std::map<std::string, std::string> data;
};

class MessagingListener {
 public:
  virtual ~MessagingListener() = default;
  // Worker thread.
  virtual void OnTokenReceived(const std::string& token) = 0;
  virtual void OnMessage(const Message& message) = 0;
};

class Messaging {
 public:
  virtual ~Messaging() = default;
  // Null detaches. The listener must stay alive until it is detached.
  virtual void SetListener(MessagingListener* listener) = 0;
};

}  // namespace Platform::Firebase
