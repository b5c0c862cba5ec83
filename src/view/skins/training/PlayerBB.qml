// The big blind still in the hand; its name is part of the picture.
PodLook {
    caption: "BB"
}
